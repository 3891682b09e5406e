#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/core/Lifetime.h"

namespace purr::game {

/// Why a request came to nothing.
enum class Failure {
  /// The game server looked at it and said no.
  Refused,
  /// The network or the backend failed; the request may or may not have been carried out.
  Fault,
};

using OnFailure = std::function<void(Failure)>;

/// Receives the outcome of one request. It is the one place where failures are reported to the player.
class CallbackDefault {
 public:
  /// Builds the answer from a reply and hands it to the caller.
  using OnReply = std::function<void(const Json& reply)>;
  /// Tells a reply from which the answer can be built.
  using ReplyTest = bool (*)(const Json& reply);

  CallbackDefault(ReplyTest fUsable, OnReply callback, OnFailure onFailure)
      : _fUsable(fUsable), _callback(std::move(callback)), _onFailure(std::move(onFailure)) {}
  virtual ~CallbackDefault() = default;

  void onSuccess(const Json& reply) const;
  void onFault(const std::string& message) const { handleError(message, Failure::Fault); }

  /// Shows a failure's text with what the player can do about it, unless just that is on screen already.
  static void showDlg(const std::string& text);

 protected:
  void callback(const Json& reply) const { _callback(reply); }
  /// Whether an answer shows that the game is being played: each such answer may let the next failure log
  /// a guest in again.
  [[nodiscard]] virtual bool fTellsOfPlay() const { return true; }
  /// Shows the error, then logs the player out unless it concerns a password.
  virtual void handleError(const Json& error, Failure failure) const;
  /// The failure's text, as the player is shown it before the advice.
  [[nodiscard]] static std::string describeFailure(const Json& error);
  /// Shows the whole message, unless just that is on screen already.
  static void showMessage(const std::string& message);
  void tellCaller(Failure failure) const {
    if (_onFailure) _onFailure(failure);
  }

 private:
  ReplyTest _fUsable;
  OnReply _callback;
  OnFailure _onFailure;
};

}  // namespace purr::game
