#include "server/ListeningSocket.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace purr::server {

ListeningSocket listenOnLoopback(int port) {
  FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  // A server restarted on its port must not wait for the last run's connections to fade. Only the
  // address is reused: a second server cannot share a port that is in use.
  const int on = 1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  const bool listening =
      socket && ::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
      ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      ::listen(socket.get(), SOMAXCONN) == 0 &&
      ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &length) == 0;
  if (listening) return {std::move(socket), ntohs(address.sin_port)};
  if (port == 0) {
    // The game's own backend takes any free port, so only the system can have refused it.
    throw std::runtime_error(fmt::format(
        "Cannot open a port on {} for the game's own backend: the system does not allow it. Allow programs "
        "to listen on that address (a firewall or a sandbox may forbid it), then start the game again",
        kLoopback));
  }
  throw std::runtime_error(fmt::format(
      "Cannot listen on {}:{}: the port is in use or not allowed. Stop the program that holds it, or "
      "choose another port, then start again",
      kLoopback, port));
}

FileDescriptor listenOnFile(const std::filesystem::path& file) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string& name = file.native();
  if (name.size() >= sizeof address.sun_path) {
    throw std::runtime_error(fmt::format(
        "Cannot open the game's own backend at {}: the path is longer than the system allows ({} bytes). "
        "Set XDG_DATA_HOME to a folder with a shorter path, where the game then keeps its data, and start "
        "again",
        name, sizeof address.sun_path - 1));
  }
  name.copy(address.sun_path, name.size());
  // Only a socket or a link is taken away: nothing else that may sit there is the server's to remove.
  struct stat found {};
  if (::lstat(name.c_str(), &found) == 0 && (S_ISSOCK(found.st_mode) || S_ISLNK(found.st_mode))) {
    ::unlink(name.c_str());
  }
  FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  // The mode is set before any program can connect, as the socket listens only after it.
  const bool listening =
      socket && ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      ::chmod(name.c_str(), S_IRUSR | S_IWUSR) == 0 && ::listen(socket.get(), SOMAXCONN) == 0;
  if (listening) return socket;
  throw std::runtime_error(
      fmt::format("Cannot open the game's own backend at {}: {}. Make sure that the folder "
                  "is yours and writable, then start the game again",
                  name, std::strerror(errno)));
}

}  // namespace purr::server
