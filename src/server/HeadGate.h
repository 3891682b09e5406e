#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "server/FileDescriptor.h"
#include "server/RequestHead.h"

namespace purr::server {

/// Takes the connections of a listening socket and holds each until its request line and headers have come,
/// reading them without taking them out of the socket. A sound one goes on to the HTTP engine, which reads
/// them again; one that breaks a rule is answered here and ends. One thread waits on all of them.
class HeadGate {
 public:
  using Clock = std::chrono::steady_clock;
  struct Connection {
    FileDescriptor socket;
    sockaddr_storage peer{};
    socklen_t peerLength = sizeof peer;
    Clock::time_point accepted;
  };
  /// Takes over a connection whose head is sound, or returns it untouched when it has no room for it now.
  using Pass = std::function<std::optional<Connection>(Connection connection)>;
  /// The whole answer, status line and headers included, to a head that is refused.
  using Answer = std::function<std::string(const RequestHead& head)>;

  struct Limits {
    /// Connections waiting for their heads or for room after the gate; past it the rest wait in the system's
    /// queue.
    std::size_t connections;
    /// From its start, a connection has this long for its head, however steadily it trickles.
    std::chrono::milliseconds time;
  };

  /// Throws one clear line when the system gives it no means to wait.
  HeadGate(FileDescriptor listening, Limits limits, Pass pass, Answer answer);
  HeadGate(const HeadGate&) = delete;
  HeadGate& operator=(const HeadGate&) = delete;
  /// Ends the connections still waiting.
  ~HeadGate();

 private:
  void run();
  void acceptAll();
  /// Judges what has come; `hungUp` when the client will send no more.
  void look(int socket, bool hungUp);
  void refuse(int socket, std::size_t received, const RequestHead& head);
  void endLate();
  /// Hands on the connections that found no room, as long as there is room now.
  void passHeld();
  void listen(bool on);
  /// Listens again once there is room for another connection and the system has descriptors for it.
  void listenIfRoom();

  FileDescriptor _listening;
  FileDescriptor _events;
  FileDescriptor _stop;
  Limits _limits;
  Pass _pass;
  Answer _answer;
  bool _listeningOn = false;
  std::unordered_map<int, Connection> _waiting;
  /// Sound heads that found no room, in the order they came; they are tried again each tick.
  std::deque<Connection> _held;
  Clock::time_point _lastTry;
  /// Set when the system had no descriptor or memory for another connection: until then, nothing is taken.
  Clock::time_point _acceptAgain;
  /// In the order they came, which is that of their deadlines; an entry whose socket has gone is skipped.
  std::deque<std::pair<Clock::time_point, int>> _byAge;
  std::thread _thread;
};

}  // namespace purr::server
