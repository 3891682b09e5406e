#pragma once

#include "server/FileDescriptor.h"

namespace purr::server {

/// A socket that listens on the loopback interface, and the port it took.
struct ListeningSocket {
  FileDescriptor socket;
  int port = 0;
};

/// Listens on `port`, or on any free one for 0. Throws one clear line when it cannot.
[[nodiscard]] ListeningSocket listenOnLoopback(int port);

/// The loopback address, as text.
inline constexpr const char* kLoopback = "127.0.0.1";

}  // namespace purr::server
