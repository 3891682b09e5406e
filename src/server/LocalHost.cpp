#include "server/LocalHost.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <microhttpd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "server/ByteRange.h"
#include "server/HttpStatus.h"
#include "server/ListeningSocket.h"
#include "server/Refusal.h"
#include "server/RequestHead.h"
#include "server/RequestText.h"

// The HTTP engine is libmicrohttpd: one thread waits on every connection at once, so that an idle, slow or
// silent client costs a descriptor and its connection's memory, never a thread, and it sends files with
// sendfile. It bounds each connection's memory, and so the size and number of its header lines.
namespace purr::server {
namespace {

using namespace std::chrono_literals;

/// Each connection's memory, which holds its request line, its headers and what it is being sent.
constexpr std::size_t kConnectionMemory = 8 * 1024;
/// Beyond those that the gate passes on, for the ones that have ended but that the engine still counts.
constexpr unsigned kSpareConnections = 256;
/// Threads that wait on the connections, each on its share of them.
constexpr unsigned kConnectionThreads = 4;
/// The game works its connections between frames, and on a busy machine one frame can take seconds.
constexpr std::chrono::seconds kSilenceLimit{30};
/// Calls that run at once, beside the scoreboards'. A call that hashes a password holds one for a tenth of a
/// second, but only one hashes at a time and the others are refused at once, so they need no lane apart.
constexpr unsigned kMinWorkers = 8;
constexpr unsigned kMaxWorkers = 32;
/// Scoreboard reads, open to callers with no session, run here, so that no number of them delays a game call.
constexpr unsigned kBoardWorkers = 2;
constexpr std::string_view kBoardPrefix = "/scoreboard/";
/// A body this small is bounded by the connection limit alone, and every call of a player's game fits in it;
/// the bytes of larger ones, reserved by their declared length, share `kHeldBodyBytes`, past which a call
/// is refused before its body is read.
constexpr std::size_t kOwnBodyBytes = 2 * 1024;
constexpr std::size_t kHeldBodyBytes = 8 * 1024 * 1024;
constexpr std::size_t kMaxApiPath = 64;
constexpr std::size_t kMaxAssetPath = 255;
constexpr std::string_view kApiPrefix = "/api/";
constexpr std::string_view kAssetPrefix = "/assets/";

/// One request, from its headers to its answer.
struct Exchange {
  enum class Stage { Reading, Working, Answered };
  Stage stage = Stage::Reading;
  ApiRequest request;
  ApiResponse reply;
  BodyBudget::Share bodyShare;
};

ConnectionClock::Handle& watchOf(MHD_Connection* connection) {
  return *static_cast<ConnectionClock::Handle*>(
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
}

std::string header(MHD_Connection* connection, const char* name) {
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
  return value == nullptr ? std::string() : std::string(value);
}

/// The declared length of the body, if there is one.
std::optional<std::uint64_t> declaredLength(MHD_Connection* connection) {
  return wholeNumber(header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH));
}

/// The path of a target that names its scheme and host too, as a client that goes through a proxy writes it.
std::string_view originForm(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (!sameLetters(url.substr(0, kScheme.size()), kScheme)) return url;
  const std::size_t path = url.find('/', kScheme.size());
  return path == std::string_view::npos ? std::string_view("/") : url.substr(path);
}

/// The engine hands the path on as a C string, which a decoded zero would cut short.
std::size_t unescape(void* /*context*/, MHD_Connection* /*connection*/, char* text) {
  return unescapePath(text);
}

ApiResponse busy() {
  return ApiServer::refused(kUnavailable, refusalText(Refused::Busy));
}

/// The whole answer to a head that the gate refuses, in the same form as the engine's.
std::string refusalOfHead(const RequestHead& head) {
  const ApiResponse answer = ApiServer::refused(head.status, refusalText(*head.reason));
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
      answer.status, MHD_get_reason_phrase_for(static_cast<unsigned>(answer.status)), answer.body.size(),
      answer.body);
}

/// Lets the process hold as many connections as the engine takes, within what the system allows it.
void allowManyDescriptors(unsigned connections) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // Those whose heads are still coming wait at the gate, beside those that the engine holds.
  const rlim_t wanted = std::min<rlim_t>(limit.rlim_max, 2 * rlim_t{connections} + 1024);
  if (limit.rlim_cur >= wanted) return;
  limit.rlim_cur = wanted;
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

struct LocalHost::Engine {
  static MHD_Result answer(void* context, MHD_Connection* connection, const char* url, const char* method,
                           const char* /*version*/, const char* upload, std::size_t* uploadSize,
                           void** requestContext) {
    // Nothing may be thrown into the engine: a request that fails here ends its connection.
    try {
      return step(*static_cast<LocalHost*>(context), connection, url, method, upload, uploadSize,
                  requestContext);
    } catch (const std::exception&) {
      return MHD_NO;
    }
  }

  static MHD_Result step(LocalHost& host, MHD_Connection* connection, const char* url, const char* method,
                         const char* upload, std::size_t* uploadSize, void** requestContext) {
    auto* exchange = static_cast<Exchange*>(*requestContext);
    if (exchange == nullptr) {
      *requestContext = exchange = new Exchange;
      return begin(host, connection, *exchange, originForm(url), method);
    }
    if (exchange->stage == Exchange::Stage::Reading) {
      if (*uploadSize == 0) return dispatch(host, connection, *exchange);
      std::string& body = exchange->request.body;
      const std::size_t size = std::exchange(*uploadSize, 0);
      // The engine can answer only before the body or after it, so one without a length that grows too
      // large is cut off here, unanswered.
      if (body.size() + size > ApiServer::kMaxBodyBytes) return MHD_NO;
      body.append(upload, size);
      return MHD_YES;
    }
    // Resumed by the worker that answered the call.
    if (exchange->stage == Exchange::Stage::Working) {
      return queue(host, connection, *exchange, exchange->reply);
    }
    return MHD_YES;
  }

  /// Routes a request from its headers alone: no body is read but that of a call that may take it.
  static MHD_Result begin(LocalHost& host, MHD_Connection* connection, Exchange& exchange,
                          std::string_view url, std::string_view method) {
    if (const auto path = below(url, kApiPrefix, kMaxApiPath); path && method == MHD_HTTP_METHOD_POST) {
      exchange.request.path = std::string(url.substr(kApiPrefix.size() - 1));
      exchange.request.appKey = header(connection, ApiServer::kAppKeyHeader);
      exchange.request.signature = header(connection, ApiServer::kSignatureHeader);
      const auto length = declaredLength(connection);
      if (length > ApiServer::kMaxBodyBytes) return queue(host, connection, exchange, ApiServer::tooLarge());
      // A chunked one, which has no length, may grow to the largest. The gate let no other coding through.
      const bool chunked = !header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).empty();
      const std::size_t body = length.value_or(chunked ? ApiServer::kMaxBodyBytes : 0);
      if (body > kOwnBodyBytes) {
        auto share = host._bodies.take(body);
        if (!share) return queue(host, connection, exchange, busy());
        exchange.bodyShare = std::move(*share);
      }
      exchange.request.body.reserve(body);
      return MHD_YES;
    }
    if (const auto path = below(url, kAssetPrefix, kMaxAssetPath);
        path && (method == MHD_HTTP_METHOD_GET || method == MHD_HTTP_METHOD_HEAD)) {
      return sendAsset(host, connection, exchange, std::string(*path));
    }
    const bool call = url.starts_with(kApiPrefix.substr(0, kApiPrefix.size() - 1));
    return queue(host, connection, exchange,
                 ApiServer::refused(kNotFound, call ? refusalText(Refused::NoSuchService)
                                                    : refusalText(Refused::NoSuchFile)));
  }

  static MHD_Result dispatch(LocalHost& host, MHD_Connection* connection, Exchange& exchange) {
    exchange.stage = Exchange::Stage::Working;
    host._clock.renew(watchOf(connection), ConnectionClock::Clock::duration::max());
    MHD_suspend_connection(connection);
    CallWorkers& workers =
        exchange.request.path.starts_with(kBoardPrefix) ? host._boardWorkers : host._workers;
    const bool taken = workers.submit([&host, &exchange, connection] {
      exchange.reply = host._api.handle(exchange.request);
      MHD_resume_connection(connection);
    });
    if (!taken) {
      exchange.reply = busy();
      MHD_resume_connection(connection);
    }
    return MHD_YES;
  }

  static MHD_Result sendAsset(LocalHost& host, MHD_Connection* connection, Exchange& exchange,
                              const std::string& path) {
    auto file = host._assets.open(path);
    if (!file)
      return queue(host, connection, exchange,
                   ApiServer::refused(kNotFound, refusalText(Refused::NoSuchFile)));
    const std::uint64_t size = file->size();
    const auto slice = sliceOf(header(connection, MHD_HTTP_HEADER_RANGE), size);
    if (!slice) {
      return queue(host, connection, exchange,
                   ApiServer::refused(kRangeNotSatisfiable, refusalText(Refused::PastTheEnd)),
                   "application/json", fmt::format("bytes */{}", size));
    }
    FileDescriptor descriptor = std::move(*file).release();
    // The engine wants it blocking; a plain file never blocks anyway.
    ::fcntl(descriptor.get(), F_SETFL, ::fcntl(descriptor.get(), F_GETFL) & ~O_NONBLOCK);
    MHD_Response* response =
        slice->length == 0
            ? MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT)
            : MHD_create_response_from_fd_at_offset64(slice->length, descriptor.get(), slice->offset);
    if (response == nullptr) return MHD_NO;
    if (slice->length != 0) static_cast<void>(descriptor.release());  // the response closes it
    const std::string range =
        slice->partial ? fmt::format("bytes {}-{}/{}", slice->offset, slice->offset + slice->length - 1, size)
                       : std::string();
    return send(host, connection, exchange, slice->partial ? kPartial : kOk, response,
                "application/octet-stream", range);
  }

  static MHD_Result queue(LocalHost& host, MHD_Connection* connection, Exchange& exchange,
                          const ApiResponse& answer, const char* type = "application/json",
                          const std::string& range = {}) {
    MHD_Response* response = MHD_create_response_from_buffer(
        answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) return MHD_NO;
    return send(host, connection, exchange, answer.status, response, type, range);
  }

  static MHD_Result send(LocalHost& host, MHD_Connection* connection, Exchange& exchange, int status,
                         MHD_Response* response, const char* type, const std::string& range) {
    if (type != nullptr) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
    if (!range.empty()) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_RANGE, range.c_str());
    // An idle connection would only delay the stop, while a new one costs next to nothing here.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(status), response);
    MHD_destroy_response(response);
    exchange.stage = Exchange::Stage::Answered;
    host._clock.renew(watchOf(connection), host._responseLimit);
    return queued;
  }

  static void notice(void* context, MHD_Connection* connection, void** socketContext,
                     MHD_ConnectionNotificationCode code) {
    auto& host = *static_cast<LocalHost*>(context);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
      const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
      // The time that the head took at the gate counts too.
      auto accepted = HeadGate::Clock::now();
      {
        const std::scoped_lock lock(host._acceptedMutex);
        if (const auto found = host._accepted.find(socket); found != host._accepted.end()) {
          accepted = found->second;
          host._accepted.erase(found);
        }
      }
      const auto spent =
          std::chrono::duration_cast<std::chrono::milliseconds>(HeadGate::Clock::now() - accepted);
      *socketContext = new ConnectionClock::Handle(host._clock.watch(socket, host._requestLimit - spent));
    } else if (*socketContext != nullptr) {
      auto* watch = static_cast<ConnectionClock::Handle*>(*socketContext);
      host._clock.forget(*watch);
      delete watch;
      *socketContext = nullptr;
      --host._inEngine;
    }
  }

  static void finished(void* /*context*/, MHD_Connection* /*connection*/, void** requestContext,
                       MHD_RequestTerminationCode /*code*/) {
    delete static_cast<Exchange*>(*requestContext);
    *requestContext = nullptr;
  }
};

LocalHost::LocalHost(ServerConfig config, const Options& options)
    : _dealer(options.seed),
      _api(std::move(config), _dealer),
      _assets(options.assetDirectory),
      _workers(std::clamp(2 * std::thread::hardware_concurrency(), kMinWorkers, kMaxWorkers)),
      _boardWorkers(kBoardWorkers),
      _bodies(kHeldBodyBytes),
      _requestLimit(options.requestLimit),
      _responseLimit(options.responseLimit),
      _connections(options.connections) {
  allowManyDescriptors(options.connections);
  ListeningSocket listening;
  if (options.socketFile.empty()) {
    listening = listenOnLoopback(options.port);
    _port = listening.port;
  } else {
    listening.socket = listenOnFile(options.socketFile);
    _socketFile = options.socketFile;
  }
  // The gate takes the connections, and hands each to the engine once its head has been judged.
  const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME |
                         MHD_USE_NO_LISTEN_SOCKET | MHD_USE_ITC;
  const auto silenceSeconds = static_cast<unsigned>(kSilenceLimit.count());
  // The engine splits its limit among its threads, and one thread may fill its share while the others have
  // room; then it would close a connection unanswered, and the gate, which counts them all, would never hear
  // of it. So no share can fill before the gate's count does.
  const unsigned engineLimit = (options.connections + kSpareConnections) * kConnectionThreads;
  _daemon.reset(MHD_start_daemon(flags, 0, nullptr, nullptr, &Engine::answer, this,        //
                                 MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,    //
                                 MHD_OPTION_CONNECTION_LIMIT, engineLimit,                 //
                                 MHD_OPTION_THREAD_POOL_SIZE, kConnectionThreads,          //
                                 MHD_OPTION_CONNECTION_TIMEOUT, silenceSeconds,            //
                                 MHD_OPTION_NOTIFY_CONNECTION, &Engine::notice, this,      //
                                 MHD_OPTION_NOTIFY_COMPLETED, &Engine::finished, nullptr,  //
                                 MHD_OPTION_UNESCAPE_CALLBACK, &unescape, nullptr,         //
                                 MHD_OPTION_END));
  if (!_daemon) {
    throw std::runtime_error(
        fmt::format("Cannot serve on {}: the system refused the server its threads", url()));
  }
  _gate = std::make_unique<HeadGate>(
      std::move(listening.socket),
      HeadGate::Limits{.connections = options.connections, .time = _requestLimit},
      [this](HeadGate::Connection connection) -> std::optional<HeadGate::Connection> {
        // The engine closes what it is given even when it is full, so it is given a copy: a call that finds
        // it full waits at the gate for room rather than being dropped unanswered.
        // The engine counts a connection some time after it takes it, and forgets it some time after it
        // ends, so the room is counted here, and the engine's own limit lies well beyond this count.
        if (_inEngine.load() >= _connections) return connection;
        const int socket = ::fcntl(connection.socket.get(), F_DUPFD_CLOEXEC, 0);
        if (socket < 0) return connection;
        ++_inEngine;
        {
          const std::scoped_lock lock(_acceptedMutex);
          _accepted[socket] = connection.accepted;
        }
        if (MHD_add_connection(_daemon.get(), socket, reinterpret_cast<const sockaddr*>(&connection.peer),
                               connection.peerLength) != MHD_YES) {
          const std::scoped_lock lock(_acceptedMutex);
          _accepted.erase(socket);
          --_inEngine;
          return connection;
        }
        return std::nullopt;
      },
      &refusalOfHead);
}

void LocalHost::StopEngine::operator()(MHD_Daemon* daemon) const {
  MHD_stop_daemon(daemon);
}

LocalHost::~LocalHost() {
  // No connection is passed on once the engine has begun to stop.
  _gate.reset();
  // The calls under way finish and wake their connections, which the engine then answers or ends.
  _workers.stop();
  _boardWorkers.stop();
  _daemon.reset();
  if (!_socketFile.empty()) ::unlink(_socketFile.c_str());
}

std::string LocalHost::url() const {
  return _socketFile.empty() ? fmt::format("http://{}:{}", kLoopback, _port)
                             : std::string("http://localhost");
}

}  // namespace purr::server
