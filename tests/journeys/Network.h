#pragma once

#include <functional>
#include <optional>

#include "support/backend/LocalBackend.h"

namespace purr::test {

/// A request on its way.
struct Errand {
  std::string url;
  /// None for an asset, and for the backend's other services.
  std::optional<Message> msg;
  Json body;
};

enum class Mishap { None, RequestLost, AnswerLost, Refused, BackendFault };

/// What the network does to one request.
struct Fate {
  Seconds wayThere{0};
  Seconds wayBack{0};
  Mishap mishap = Mishap::None;
  /// Changes the reply on its way back.
  std::function<Json(const Json&)> mangle;
};

/// Lies between the game and a `LocalBackend`, and asks what is to become of every request.
class Network final : public Transport {
 public:
  explicit Network(LocalBackend& backend) : _backend(backend) {}

  void send(HttpRequest request, Lifetime owner, Done done) override;

  /// Whether the game waits for no answer.
  [[nodiscard]] bool idle() const override;

  /// Without one, all goes well.
  std::function<Fate(const Errand&)> decide;
  /// Hears each reply to a game request that the server has carried out, as the game is about to.
  std::function<void(const Errand&, const Json& reply)> onGranted;

 private:
  struct Trip {
    Errand errand;
    Fate fate;
    Lifetime owner;
    Done done;
  };

  void arrive(const std::shared_ptr<Trip>& trip, HttpRequest request);
  void comeBack(const std::shared_ptr<Trip>& trip, HttpResponse response);

  LocalBackend& _backend;
  std::vector<std::weak_ptr<Trip>> _trips;
};

}  // namespace purr::test
