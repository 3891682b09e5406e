#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "server/ApiServer.h"
#include "server/AssetFolder.h"
#include "server/BodyBudget.h"
#include "server/CallWorkers.h"
#include "server/ConnectionClock.h"
#include "server/RandomDealer.h"

struct MHD_Daemon;

namespace purr::server {

/// Serves the backend and the assets over HTTP on the loopback interface for as long as it lives.
class LocalHost {
 public:
  struct Options {
    std::filesystem::path assetDirectory;
    /// 0 takes any free port.
    int port = 0;
    /// Without one, every run deals different cards.
    std::optional<std::uint64_t> seed{};
    /// However steadily they trickle in, the headers and the body have this long, counted from the
    /// connection.
    std::chrono::milliseconds requestLimit = std::chrono::seconds(30);
    /// However steadily a client reads, an answer has this long to be sent, and then the connection ends.
    std::chrono::milliseconds responseLimit = std::chrono::seconds(60);
  };

  /// Returns once requests are being answered. Throws one clear line if the port or database cannot be had.
  LocalHost(ServerConfig config, const Options& options);
  LocalHost(const LocalHost&) = delete;
  LocalHost& operator=(const LocalHost&) = delete;
  ~LocalHost();

  [[nodiscard]] int port() const { return _port; }
  /// The addresses, none with a trailing slash.
  [[nodiscard]] std::string url() const;
  [[nodiscard]] std::string apiUrl() const { return url() + "/api"; }
  [[nodiscard]] std::string assetUrl() const { return url() + "/assets"; }

 private:
  /// The engine's callbacks, which reach the members.
  struct Engine;

  RandomDealer _dealer;
  ApiServer _api;
  AssetFolder _assets;
  ConnectionClock _clock;
  CallWorkers _workers;
  CallWorkers _boardWorkers;
  BodyBudget _bodies;
  std::chrono::milliseconds _requestLimit;
  std::chrono::milliseconds _responseLimit;
  MHD_Daemon* _daemon = nullptr;
  int _port = 0;
};

}  // namespace purr::server
