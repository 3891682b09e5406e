#include "server/LocalHost.h"

#include <fmt/core.h>
#include <httplib.h>

#include <future>

namespace purr::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kThreads = 4;
constexpr std::chrono::seconds kSilenceLimit{1};
/// The game works its connections between frames, and on a busy machine one frame can take seconds.
constexpr std::chrono::seconds kStallLimit{30};
constexpr int kNotFound = 404;

/// Reads a whole body, but keeps only enough of an oversized one to tell that it is too large.
std::string readBody(const httplib::ContentReader& reader) {
  std::string body;
  reader([&body](const char* data, std::size_t size) {
    if (body.size() <= ApiServer::kMaxBodyBytes) body.append(data, size);
    return true;
  });
  return body;
}

}  // namespace

LocalHost::LocalHost(ServerConfig config, const Options& options)
    : _dealer(options.seed),
      _api(std::move(config), _dealer),
      _assets(options.assetDirectory),
      _http(std::make_unique<httplib::Server>()) {
  // An idle connection would hold a thread and delay stopping, while a new one costs next to nothing here.
  _http->set_keep_alive_max_count(1);
  _http->set_keep_alive_timeout(kSilenceLimit.count());
  _http->set_read_timeout(kSilenceLimit);
  _http->set_write_timeout(kStallLimit);
  _http->set_tcp_nodelay(true);
  addRoutes();
  bind(options.port);

  // The library ignores a stop that comes before its loop runs, which it does once it asks for its threads.
  auto running = std::make_shared<std::promise<void>>();
  auto started = running->get_future();
  _http->new_task_queue = [running] {
    running->set_value();
    return new httplib::ThreadPool(kThreads);
  };
  _listener = std::thread([this] { _http->listen_after_bind(); });
  started.wait();
}

LocalHost::~LocalHost() {
  _http->stop();
  _listener.join();
}

std::string LocalHost::url() const {
  return fmt::format("http://{}:{}", kLoopback, _port);
}

void LocalHost::addRoutes() {
  _http->Post("/api(/.{1,64})", [this](const httplib::Request& request, httplib::Response& response,
                                       const httplib::ContentReader& reader) {
    const ApiResponse answer =
        _api.handle({.path = request.matches[1],
                     .appKey = request.get_header_value(ApiServer::kAppKeyHeader),
                     .signature = request.get_header_value(ApiServer::kSignatureHeader),
                     .body = readBody(reader)});
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
  });
  _http->Get("/assets/(.{1,255})", [this](const httplib::Request& request, httplib::Response& response) {
    if (const auto bytes = _assets.read(request.matches[1])) {
      response.set_content(*bytes, "application/octet-stream");
    } else {
      response.status = kNotFound;
    }
  });
}

void LocalHost::bind(int port) {
  // The library's own options would let a second server share a port that is in use.
  auto listening = std::make_shared<int>(-1);
  _http->set_socket_options([listening](int socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // A connection waits in the kernel for its first bytes, so the silence limit starts only with them.
    const auto stall = static_cast<int>(kStallLimit.count());
    ::setsockopt(socket, IPPROTO_TCP, TCP_DEFER_ACCEPT, &stall, sizeof stall);
    ::fcntl(socket, F_SETFD, FD_CLOEXEC);
    *listening = socket;
  });
  if (port == 0) {
    _port = _http->bind_to_any_port(kLoopback);
  } else if (_http->bind_to_port(kLoopback, port)) {
    _port = port;
  }
  if (_port <= 0) {
    throw std::runtime_error(
        fmt::format("Cannot listen on {}:{}: the port is in use or not allowed", kLoopback, port));
  }
  // The library queues five connections; a burst of asset loads beyond that would stall for a second.
  ::listen(*listening, SOMAXCONN);
}

}  // namespace purr::server
