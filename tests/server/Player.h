/*
 * Drives the game's services as a client does: each request goes through `send`, which adds the
 * identity from `login` and hands the body to `_ask`. Construction already sends one request, so a
 * guest has been asked for before a test's first step. The server behind it may be a `TestServer`
 * or whatever else a function can reach.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/backend/TestServer.h"

namespace purr::test {

using Keys = std::initializer_list<std::pair<std::string_view, Json>>;

/// The barest of clients: it logs in as a new guest and sends requests with that session.
class Player {
 public:
  using Ask = std::function<Json(const Json& body)>;

  explicit Player(Ask ask) : _ask(std::move(ask)) { send(Message::CreateGuest, {{"deviceId", "0"}}); }
  // Holds the server by reference, so the server must outlive the player.
  explicit Player(TestServer& server) : Player([&server](const Json& body) { return server.ask(body); }) {}

  [[nodiscard]] Json body(Message msg, Keys keys = {}) const {
    Json body = Json::object({{"msg", static_cast<int>(msg)},
                              {"username", login["username"]},
                              {"docId", login["docId"]},
                              {"sessionId", login["sessionID"]}});
    // Set after the session's own fields, so that `authenticate` can send its name in place of the
    // session's username.
    for (const auto& [key, value] : keys) body.set(key, value);
    return body;
  }

  Json send(Message msg, Keys keys = {}) {
    Json reply = _ask(body(msg, keys));
    // A reply without a session ID leaves the session as it was.
    if (reply.has("sessionID")) login = reply;
    return reply;
  }

  Json buy(double price) { return send(Message::BuyCard, {{"card", 0}, {"price", price}}); }
  Json collect() { return send(Message::CollectCard, {{"card", 0}}); }
  Json enter() { return send(Message::EnterGame, {{"card", 0}}); }

  Json play(double price) {
    buy(price);
    return collect();
  }

  Json choose(int space, int step, int choice = -1) {
    return send(Message::GameChoice, {{"iPosition", space}, {"iStep", step}, {"iChoice", choice}});
  }

  /// Picks the first choice of every step, and gives the coins found.
  double playBonus(int space) {
    // Each step is sent twice, first with choice -1 and then with 0; only a win of `kPlanet` leads
    // on to another step.
    for (int step = 0;; ++step) {
      choose(space, step);
      const double won = choose(space, step, 0)["won"].number();
      if (won != kPlanet) return won;
    }
  }

  Json registerAs(const std::string& name, const std::string& password = "whiskers", bool fromGuest = true) {
    return send(Message::RegisterUser, {{"fFromGuest", fromGuest},
                                        {"usernameRegister", name},
                                        {"password", password},
                                        {"email", "tom@example.com"}});
  }

  Json authenticate(const Json& name, const Json& password) {
    return send(Message::Authenticate, {{"username", name}, {"password", password}});
  }

  /// The latest reply that opened a session.
  Json login;

 private:
  Ask _ask;
};

MATCHER_P(IsRefused, text, "") {
  *result_listener << arg.dump();
  // A reply without an error text reads as "", which contains no refusal.
  return arg["error"].text().value_or("").find(text) != std::string::npos;
}

/// A fresh server with one guest on it.
class ServerTest : public testing::Test {
 protected:
  TestServer server;
  // Declared after `server`, which its initializer uses.
  Player player{server};
};

}  // namespace purr::test
