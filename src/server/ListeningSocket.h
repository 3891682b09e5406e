#pragma once

#include <filesystem>

#include "server/FileDescriptor.h"

namespace purr::server {

/// A socket that listens on the loopback interface, and the port it took.
struct ListeningSocket {
  FileDescriptor socket;
  int port = 0;
};

/// Listens on `port`, or on any free one for 0. Throws one clear line when it cannot.
[[nodiscard]] ListeningSocket listenOnLoopback(int port);

/// Listens on a socket file at `file`, which only its owner can open, so that no other user's program can
/// connect; one left by an earlier run is replaced. Throws one clear line when it cannot.
[[nodiscard]] FileDescriptor listenOnFile(const std::filesystem::path& file);

/// The loopback address, as text.
inline constexpr const char* kLoopback = "127.0.0.1";

}  // namespace purr::server
