#include "server/HeadGate.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace purr::server {
namespace {

constexpr int kEventsAtOnce = 256;
/// How often a deadline is looked at when nothing else happens.
constexpr int kTickMs = 250;

/// Whether the system took it.
bool add(int events, int socket, std::uint32_t flags) {
  epoll_event event{.events = flags, .data = {.fd = socket}};
  return ::epoll_ctl(events, EPOLL_CTL_ADD, socket, &event) == 0;
}

}  // namespace

HeadGate::HeadGate(FileDescriptor listening, Limits limits, Pass pass, Answer answer)
    : _listening(std::move(listening)),
      _events(::epoll_create1(EPOLL_CLOEXEC)),
      _stop(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      _limits(limits),
      _pass(std::move(pass)),
      _answer(std::move(answer)) {
  if (!_events || !_stop)
    throw std::runtime_error("Cannot serve: the system refused the server a means to wait");
  ::fcntl(_listening.get(), F_SETFL, ::fcntl(_listening.get(), F_GETFL) | O_NONBLOCK);
  static_cast<void>(add(_events.get(), _stop.get(), EPOLLIN));
  listen(true);
  _thread = std::thread([this] { run(); });
}

HeadGate::~HeadGate() {
  const std::uint64_t one = 1;
  static_cast<void>(::write(_stop.get(), &one, sizeof one));
  _thread.join();
}

void HeadGate::listen(bool on) {
  if (on == _listeningOn) return;
  if (on) {
    // Refused under the same want that made the gate stop, it is tried again at the next tick.
    _listeningOn = add(_events.get(), _listening.get(), EPOLLIN);
  } else {
    _listeningOn = false;
    ::epoll_ctl(_events.get(), EPOLL_CTL_DEL, _listening.get(), nullptr);
  }
}

void HeadGate::run() {
  std::array<epoll_event, kEventsAtOnce> events{};
  while (true) {
    const int count = ::epoll_wait(_events.get(), events.data(), kEventsAtOnce, kTickMs);
    for (int at = 0; at < count; ++at) {
      const int socket = events.at(at).data.fd;
      if (socket == _stop.get()) return;
      if (socket == _listening.get()) {
        acceptAll();
      } else {
        look(socket, (events.at(at).events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0);
      }
    }
    endLate();
  }
}

void HeadGate::acceptAll() {
  while (_waiting.size() + _held.size() < _limits.connections) {
    Connection connection;
    connection.socket =
        FileDescriptor(::accept4(_listening.get(), reinterpret_cast<sockaddr*>(&connection.peer),
                                 &connection.peerLength, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (!connection.socket) {
      // Out of descriptors or memory, the socket stays readable: waiting on it would spin a core, so it is
      // left alone for a tick, by which time connections may have ended.
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        _acceptAgain = Clock::now() + std::chrono::milliseconds(kTickMs);
        listen(false);
        return;
      }
      if (errno == ECONNABORTED || errno == EPROTO) continue;
      break;
    }
    const int socket = connection.socket.get();
    connection.accepted = Clock::now();
    // Edge-triggered: peeking leaves the bytes in the socket, so only new ones may wake the gate again.
    static_cast<void>(add(_events.get(), socket, EPOLLIN | EPOLLRDHUP | EPOLLET));
    _byAge.emplace_back(connection.accepted, socket);
    _waiting.emplace(socket, std::move(connection));
    // A head may have come with the connection.
    look(socket, false);
  }
  listenIfRoom();
}

void HeadGate::listenIfRoom() {
  listen(_waiting.size() + _held.size() < _limits.connections && Clock::now() >= _acceptAgain);
}

void HeadGate::look(int socket, bool hungUp) {
  const auto found = _waiting.find(socket);
  if (found == _waiting.end()) return;
  std::array<char, RequestHead::kMaxBytes> bytes{};
  const ssize_t received = ::recv(socket, bytes.data(), bytes.size(), MSG_PEEK | MSG_DONTWAIT);
  if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
  const auto head =
      received > 0 ? RequestHead::judge({bytes.data(), static_cast<std::size_t>(received)}) : RequestHead{};
  // Still to come, unless it ended or failed before its head was whole, when there is nobody to answer.
  if (received > 0 && !hungUp && head.verdict == RequestHead::Verdict::Incomplete) return;
  Connection connection = std::move(found->second);
  _waiting.erase(found);
  ::epoll_ctl(_events.get(), EPOLL_CTL_DEL, socket, nullptr);
  if (head.verdict == RequestHead::Verdict::Refused) {
    refuse(socket, static_cast<std::size_t>(received), head);
  } else if (head.verdict == RequestHead::Verdict::Sound) {
    // Those that came first go first.
    if (_held.empty()) {
      if (auto unplaced = _pass(std::move(connection))) _held.push_back(std::move(*unplaced));
    } else {
      _held.push_back(std::move(connection));
    }
  }
  listenIfRoom();
}

void HeadGate::passHeld() {
  const auto now = Clock::now();
  if (_held.empty() || now - _lastTry < std::chrono::milliseconds(kTickMs)) return;
  _lastTry = now;
  while (!_held.empty()) {
    auto unplaced = _pass(std::move(_held.front()));
    _held.pop_front();
    if (unplaced) {
      _held.push_front(std::move(*unplaced));
      break;
    }
  }
}

void HeadGate::refuse(int socket, std::size_t received, const RequestHead& head) {
  // Taken out first: a socket closed with bytes unread would be reset, and its answer lost on the way.
  std::array<char, RequestHead::kMaxBytes> discarded{};
  static_cast<void>(::recv(socket, discarded.data(), received, MSG_DONTWAIT));
  const std::string answer = _answer(head);
  static_cast<void>(::send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL));
  ::shutdown(socket, SHUT_WR);
}

void HeadGate::endLate() {
  const auto now = Clock::now();
  while (!_byAge.empty() && _byAge.front().first + _limits.time <= now) {
    const auto [accepted, socket] = _byAge.front();
    _byAge.pop_front();
    const auto found = _waiting.find(socket);
    // The number may have gone on and come back with a later connection.
    if (found == _waiting.end() || found->second.accepted != accepted) continue;
    ::epoll_ctl(_events.get(), EPOLL_CTL_DEL, socket, nullptr);
    _waiting.erase(found);
  }
  // Entries of connections that went on early are dropped now and then, so that a crowd of quick ones
  // cannot grow the list for the whole of a connection's time.
  if (_byAge.size() > 2 * _waiting.size() + kEventsAtOnce) {
    std::erase_if(_byAge, [this](const auto& entry) {
      const auto found = _waiting.find(entry.second);
      return found == _waiting.end() || found->second.accepted != entry.first;
    });
  }
  passHeld();
  listenIfRoom();
}

}  // namespace purr::server
