#include "server/LocalHost.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace purr::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// Each connection holds a thread while it is answered; past this many at once, new ones wait for a thread.
constexpr std::size_t kMaxThreads = 512;
/// A thread that has had no connection for this long leaves.
constexpr std::chrono::seconds kIdleLimit{5};
constexpr std::chrono::seconds kSilenceLimit{1};
/// The game works its connections between frames, and on a busy machine one frame can take seconds.
constexpr std::chrono::seconds kStallLimit{30};
/// However steadily a body trickles in, it has this long to arrive.
constexpr std::chrono::seconds kBodyLimit{10};
/// However steadily a client reads, a file has this long to be sent, and then the connection ends.
constexpr std::chrono::seconds kResponseLimit{60};
constexpr std::size_t kChunkBytes = 64 * 1024;

enum Status { kPartial = 206, kNotFound = 404, kTimedOut = 408, kRangeNotSatisfiable = 416 };

/// A thread for each connection, made when every other is busy and gone once idle, so that a slow client
/// holds up nobody else until there are very many of them.
class ThreadPerConnection final : public httplib::TaskQueue {
 public:
  ThreadPerConnection() = default;
  ThreadPerConnection(const ThreadPerConnection&) = delete;
  ThreadPerConnection& operator=(const ThreadPerConnection&) = delete;
  ~ThreadPerConnection() override { shutdown(); }

  void enqueue(std::function<void()> job) override {
    std::vector<std::thread> finished;
    {
      const std::scoped_lock lock(_mutex);
      _jobs.push_back(std::move(job));
      finished.swap(_finished);
      if (_idle < _jobs.size() && _threads.size() < kMaxThreads) {
        try {
          std::thread thread([this] { work(); });
          const auto id = thread.get_id();
          _threads.emplace(id, std::move(thread));
        } catch (const std::system_error&) {
          // The system allows no more threads just now: the job waits for one that frees up, or for the
          // next connection to try again.
        }
      }
    }
    _wake.notify_one();
    for (std::thread& thread : finished) thread.join();
  }

  /// Answers the connections already taken, then ends every thread.
  void shutdown() override {
    std::vector<std::thread> left;
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
      for (auto& [id, thread] : _threads) left.push_back(std::move(thread));
      _threads.clear();
      std::ranges::move(_finished, std::back_inserter(left));
      _finished.clear();
    }
    _wake.notify_all();
    for (std::thread& thread : left) thread.join();
  }

 private:
  void work() {
    std::unique_lock lock(_mutex);
    while (true) {
      ++_idle;
      _wake.wait_for(lock, kIdleLimit, [this] { return _stopping || !_jobs.empty(); });
      --_idle;
      if (_jobs.empty()) break;
      std::function<void()> job = std::move(_jobs.front());
      _jobs.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
    // It cannot join itself, so the next connection or the stop does.
    auto self = _threads.extract(std::this_thread::get_id());
    if (!self.empty()) _finished.push_back(std::move(self.mapped()));
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  std::map<std::thread::id, std::thread> _threads;
  std::vector<std::thread> _finished;
  std::size_t _idle = 0;
  bool _stopping = false;
};

/// Reads a whole body, or gives up on one that grows too large or takes too long.
std::optional<std::string> readBody(const httplib::ContentReader& reader) {
  const auto deadline = std::chrono::steady_clock::now() + kBodyLimit;
  std::string body;
  const bool whole = reader([&](const char* data, std::size_t size) {
    body.append(data, std::min(size, ApiServer::kMaxBodyBytes + 1 - body.size()));
    return body.size() <= ApiServer::kMaxBodyBytes && std::chrono::steady_clock::now() < deadline;
  });
  if (!whole && body.size() <= ApiServer::kMaxBodyBytes) return std::nullopt;
  return body;
}

/// The part of a file that a request asks for, as an offset and a length; nothing if it lies past the end.
struct Slice {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
  bool partial = false;
};

std::optional<Slice> sliceOf(const httplib::Ranges& ranges, std::uint64_t size) {
  // Several ranges get the whole file, which the standard allows and which costs no more than the file.
  if (ranges.size() != 1 || (ranges[0].first < 0 && ranges[0].second < 0)) return Slice{0, size, false};
  const auto [first, last] = ranges[0];
  if (first < 0) {
    if (last == 0 || size == 0) return std::nullopt;
    const auto length = std::min<std::uint64_t>(last, size);
    return Slice{size - length, length, true};
  }
  if (static_cast<std::uint64_t>(first) >= size) return std::nullopt;
  const std::uint64_t end = last < 0 ? size : std::min<std::uint64_t>(last + 1, size);
  return Slice{static_cast<std::uint64_t>(first), end - first, true};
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
  // Refused from its headers alone, so that its body is never read.
  _http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (request.get_header_value<std::uint64_t>("Content-Length") <= ApiServer::kMaxBodyBytes) {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    const ApiResponse answer = ApiServer::tooLarge();
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
    return httplib::Server::HandlerResponse::Handled;
  });
  addRoutes();
  bind(options.port);

  // The library ignores a stop that comes before its loop runs, which it does once it asks for its threads.
  auto running = std::make_shared<std::promise<void>>();
  auto started = running->get_future();
  _http->new_task_queue = [running] {
    running->set_value();
    return new ThreadPerConnection();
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
    auto body = readBody(reader);
    if (!body) {
      response.status = kTimedOut;
      return;
    }
    const ApiResponse answer =
        _api.handle({.path = request.matches[1],
                     .appKey = request.get_header_value(ApiServer::kAppKeyHeader),
                     .signature = request.get_header_value(ApiServer::kSignatureHeader),
                     .body = std::move(*body)});
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
  });
  _http->Get("/assets/(.{1,255})", [this](const httplib::Request& request, httplib::Response& response) {
    const auto file = _assets.open(request.matches[1]);
    if (!file) {
      response.status = kNotFound;
      return;
    }
    // The range is answered here. The library would apply the header again, and with a streamed body its
    // own way multiplies the answer by the number of ranges and reads past the end of the file.
    const auto slice = sliceOf(request.ranges, file->size());
    const_cast<httplib::Request&>(request).ranges.clear();
    if (!slice) {
      response.status = kRangeNotSatisfiable;
      response.set_header("Content-Range", fmt::format("bytes */{}", file->size()));
      return;
    }
    if (slice->partial) {
      response.status = kPartial;
      response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", slice->offset,
                                                       slice->offset + slice->length - 1, file->size()));
    }
    if (slice->length == 0) return response.set_content("", "application/octet-stream");
    const auto deadline = std::chrono::steady_clock::now() + kResponseLimit;
    response.set_content_provider(slice->length, "application/octet-stream",
                                  [file = *file, start = slice->offset, deadline](
                                      std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                    if (std::chrono::steady_clock::now() > deadline) return false;
                                    std::array<char, kChunkBytes> chunk;
                                    const std::size_t got = file.read(start + offset, chunk.data(),
                                                                      std::min(length, chunk.size()));
                                    return got > 0 && sink.write(chunk.data(), got);
                                  });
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
  if (_port <= 0 && port == 0) {
    // The game's own backend takes any free port, so only the system can have refused it.
    throw std::runtime_error(fmt::format(
        "Cannot open a port on {} for the game's own backend: the system does not allow it. Allow programs "
        "to listen on that address (a firewall or a sandbox may forbid it), then start the game again",
        kLoopback));
  }
  if (_port <= 0) {
    throw std::runtime_error(fmt::format(
        "Cannot listen on {}:{}: the port is in use or not allowed. Stop the program that holds it, or "
        "choose another port, then start again",
        kLoopback, port));
  }
  // The library queues five connections; a burst of asset loads beyond that would stall for a second.
  ::listen(*listening, SOMAXCONN);
}

}  // namespace purr::server
