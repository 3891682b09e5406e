#include "game/messaging/CallbackDefault.h"

#include "game/data/GameCurrent.h"
#include "game/data/Usr.h"
#include "game/helpers/DlgHooks.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/GuestLogIn.h"
#include "game/helpers/InGame.h"
#include "game/messaging/SreqLogOut.h"
#include "platform/core/Log.h"
#include "protocol/LoginKept.h"

namespace purr::game {
namespace {

constexpr int kHttpBadRequest = 400;
constexpr int kSessionUnknown = 1903;
constexpr int kSessionExpired = 2207;

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The failure message on screen, so that one fault, which fails the silent login that follows it too,
/// shows one message and not a stack of the same.
struct FailureShown {
  std::string text;
  Lifetime message;
};

/// What the player can do about a failure. A stored guest has no password to type: the game logs it in
/// again by itself, or the start screen offers to.
std::string adviceFor(std::string_view text) {
  return !protocol::keepsPlayerLoggedIn(text) && Usr::inst().fStoredGuest() ? "  Try again in a moment."
                                                                            : "  Try logging in again.";
}

std::string textForm(const Json& value) {
  return value.text().value_or(value.dump());
}

/// The backend's own report of a fault, when that is what the error holds.
std::optional<Json> faultIn(const Json& error) {
  const std::string text = textForm(error);
  return text.starts_with('{') ? Json::parse(text) : std::nullopt;
}

/// Empty when the report gives none.
std::string detailsOf(Json fault) {
  for (const char* wrapper : {"app42Fault", "trace"}) {
    if (fault.has(wrapper)) fault = fault[wrapper];
  }
  const int code = fault["appErrorCode"].integer();
  if (fault["httpErrorCode"].integer() == kHttpBadRequest &&
      (code == kSessionUnknown || code == kSessionExpired)) {
    trace("INVALID SESSION ID");
  }
  const std::string details = fault["details"].text().value_or("");
  return details.empty() ? fault["app42Fault"]["details"].text().value_or("") : details;
}

std::string joinLines(const std::vector<Json>& lines) {
  std::string text;
  for (const Json& line : lines) {
    if (&line != &lines.front()) text += '\n';
    text += textForm(line);
  }
  return text;
}

}  // namespace

std::string CallbackDefault::describeFailure(const Json& error) {
  if (error.isArray()) return joinLines(error.elements());
  std::string text = textForm(error);
  if (text.starts_with('{')) {
    const std::string details = detailsOf(faultIn(error).value_or(Json()));
    return details.empty() ? text : details;
  }
  if (contains(text, "Session Id not valid")) return "Session Id not valid.";
  if (contains(text, "Password did not match")) return "Username/Password does not match.";
  return text;
}

namespace {

void doLogout(const std::string& text) {
  if (protocol::keepsPlayerLoggedIn(text)) return;
  SreqLogOut(LogOutBy::Failure).send(appOwner(), {});
}

}  // namespace

void CallbackDefault::onSuccess(const Json& reply) const {
  if (reply.has("error")) {
    const Json error = reply["error"];
    handleError(error, faultIn(error) ? Failure::Fault : Failure::Refused);
  } else if (!_fUsable(reply)) {
    onFault("The server's answer was incomplete.");
  } else {
    if (fTellsOfPlay() && InGame::fNow()) GuestLogIn::inst().answeredInPlay();
    callback(reply);
  }
}

void CallbackDefault::handleError(const Json& error, Failure failure) const {
  const std::string text = describeFailure(error);
  showDlg(text);
  tellCaller(failure);
  doLogout(text);
}

void CallbackDefault::showDlg(const std::string& text) {
  showMessage(text + adviceFor(text));
}

void CallbackDefault::showMessage(const std::string& message) {
  const DlgHooks& hooks = DlgHooks::inst();
  const GameLoader* loader = GameCurrent::loaderGame();
  const bool fGpu =
      hooks.fGpuReady() && loader && loader->getTexture(GameCurrent::layoutUICurrent()->nameTextureDlg);
  FailureShown& shown = appState<FailureShown>();
  if (shown.message.alive() && shown.text == message) return;
  shown = {message, (fGpu ? hooks.showGpuFailure : hooks.showNative)(message)};
}

}  // namespace purr::game
