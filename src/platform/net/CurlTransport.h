#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/Time.h"
#include "platform/net/Transport.h"

namespace purr {

/// Going over any of these ends a request in a fault.
struct TransferLimits {
  /// For the whole of a POST, and for a download to make no headway.
  Seconds time = 20s;
  std::size_t answerBytes = std::size_t{64} << 20;
};

/// HTTP and HTTPS over the network, with certificates verified. Any other kind of address is a fault.
class CurlTransport final : public Transport {
 public:
  explicit CurlTransport(TransferLimits limits = {});
  ~CurlTransport() override;

  void send(HttpRequest request, Lifetime owner, Done done) override;
  void poll() override;
  [[nodiscard]] bool idle() const override;

 private:
  struct Session;

  TransferLimits _limits;
  std::unique_ptr<Session> _session;
};

}  // namespace purr
