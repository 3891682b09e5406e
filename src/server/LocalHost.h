#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/ApiServer.h"
#include "server/AssetFolder.h"
#include "server/BodyBudget.h"
#include "server/CallWorkers.h"
#include "server/ConnectionClock.h"
#include "server/HeadGate.h"
#include "server/RandomDealer.h"

struct MHD_Daemon;

namespace purr::server {

/// Serves the backend and the assets over HTTP for as long as it lives: on a loopback port, or on a socket
/// file that only its owner's programs can reach.
class LocalHost {
 public:
  struct Options {
    std::filesystem::path assetDirectory;
    /// 0 takes any free port.
    int port = 0;
    /// When given, the server listens here instead of on a port.
    std::filesystem::path socketFile{};
    /// Without one, every run deals different cards.
    std::optional<std::uint64_t> seed{};
    /// However steadily they trickle in, the headers and the body have this long, counted from the
    /// connection.
    std::chrono::milliseconds requestLimit = std::chrono::seconds(30);
    /// However steadily a client reads, an answer has this long to be sent, and then the connection ends.
    std::chrono::milliseconds responseLimit = std::chrono::seconds(60);
    /// Connections that the engine holds at once; as many more wait at the gate, and the rest in the
    /// system's queue.
    unsigned connections = 16'384;
  };

  /// Returns once requests are being answered. Throws one clear line if the port or database cannot be had.
  LocalHost(ServerConfig config, const Options& options);
  LocalHost(const LocalHost&) = delete;
  LocalHost& operator=(const LocalHost&) = delete;
  ~LocalHost();

  /// 0 when it listens on a socket file.
  [[nodiscard]] int port() const { return _port; }
  [[nodiscard]] const std::filesystem::path& socketFile() const { return _socketFile; }
  /// The addresses, none with a trailing slash. Those of a socket file are reached through it.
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
  unsigned _connections;
  /// Those that the gate has passed on and that the engine has not yet ended.
  std::atomic<unsigned> _inEngine{0};
  struct StopEngine {
    void operator()(MHD_Daemon* daemon) const;
  };
  /// Stopped even when the constructor throws after starting it.
  std::unique_ptr<MHD_Daemon, StopEngine> _daemon;
  /// When each connection that the gate passed on was accepted, until the engine starts it.
  std::mutex _acceptedMutex;
  std::unordered_map<int, HeadGate::Clock::time_point> _accepted;
  std::unique_ptr<HeadGate> _gate;
  int _port = 0;
  std::filesystem::path _socketFile;
};

}  // namespace purr::server
