#include "platform/net/CurlTransport.h"

#include <algorithm>
#include <list>

#include "platform/core/Context.h"
#include "platform/net/CurlTransfer.h"

namespace purr {

namespace {

constexpr long kConnectionsPerHost = 16;
/// How much of a frame may go to data that keeps coming.
constexpr auto kPollBudget = 2ms;

struct CurlLibrary {
  CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlLibrary() { curl_global_cleanup(); }
};

struct Call {
  Lifetime owner;
  Transport::Done done;
  bool isDownload = false;
  std::unique_ptr<CurlTransfer> transfer;
  std::optional<HttpResponse> response;
};

}  // namespace

struct CurlTransport::Session {
  /// Does what can be done without waiting, and gives whether more already can.
  bool advance() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    bool freedConnection = false;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      const auto call = std::ranges::find_if(calls, [message](const Call& candidate) {
        return candidate.transfer && candidate.transfer->handle() == message->easy_handle;
      });
      call->response = call->transfer->takeResponse(message->data.result);
      call->transfer.reset();
      freedConnection = true;
    }
    curl_multi_wait(multi.get(), nullptr, 0, 0, &count);
    return freedConnection || count > 0;
  }

  void advanceWithinBudget() {
    const auto deadline = std::chrono::steady_clock::now() + kPollBudget;
    while (advance() && std::chrono::steady_clock::now() < deadline) {
    }
  }

  CurlLibrary library;
  Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  std::list<Call> calls;
};

CurlTransport::CurlTransport(TransferLimits limits, SocketRoute route)
    : _limits(limits), _route(std::move(route)), _session(std::make_unique<Session>()) {
  curl_multi_setopt(_session->multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
}

CurlTransport::~CurlTransport() = default;

void CurlTransport::send(HttpRequest request, Lifetime owner, Done done) {
  _session->calls.push_back({std::move(owner), std::move(done), !request.body,
                             std::make_unique<CurlTransfer>(_session->multi.get(), request, _limits, _route),
                             std::nullopt});
  // Sent now, the answer of a near server is there by the next frame. The first step only connects, and
  // a server hangs up on a connection that stays silent through a long frame.
  if (_session->advance()) _session->advance();
}

bool CurlTransport::idle() const {
  return _session->calls.empty();
}

void CurlTransport::poll() {
  auto& calls = _session->calls;
  if (calls.empty()) return;
  // A POST is seen through even when nobody waits for its answer.
  calls.remove_if([](const Call& call) { return call.isDownload && !call.owner.alive(); });
  _session->advanceWithinBudget();

  // Taken out first: a callback may send again.
  std::list<Call> answered;
  for (auto next = calls.begin(); next != calls.end();) {
    const auto call = next++;
    if (call->response) answered.splice(answered.end(), calls, call);
  }
  for (Call& call : answered) {
    if (call.owner.alive()) reportingErrors([&call] { call.done(std::move(*call.response)); });
  }
}

}  // namespace purr
