#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/Time.h"
#include "platform/net/Transport.h"

namespace purr {

/// Going over any of these ends a request in a fault.
struct TransferLimits {
  /// For the whole of a POST, and for a download to make no headway.
  Seconds time = 20s;
  std::size_t answerBytes = std::size_t{64} << 20;
};

/// A server of this computer that is reached through a socket file rather than the network, so that only
/// programs allowed to open the file reach it.
struct SocketRoute {
  /// Addresses that begin with this followed by "/", such as "http://localhost", go through the file.
  std::string origin;
  std::string file;
};

/// HTTP and HTTPS over the network, with certificates verified. Any other kind of address is a fault.
class CurlTransport final : public Transport {
 public:
  explicit CurlTransport(TransferLimits limits = {}, SocketRoute route = {});
  ~CurlTransport() override;

  void send(HttpRequest request, Lifetime owner, Done done) override;
  void poll() override;
  [[nodiscard]] bool idle() const override;

 private:
  struct Session;

  TransferLimits _limits;
  SocketRoute _route;
  std::unique_ptr<Session> _session;
};

}  // namespace purr
