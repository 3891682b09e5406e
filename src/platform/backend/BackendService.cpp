/*
 * Sends one signed call to the backend and turns what comes back into either a reply or a fault.
 * The body is wrapped in an envelope with the session and meta, signed, and given to the
 * transport. Only a good status with a JSON object counts as a reply; for anything else, faultOf
 * picks the text.
 */
#include "platform/backend/BackendService.h"

#include "platform/backend/Signature.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/net/Transport.h"

namespace purr {
namespace {

BackendFault plainFault(const std::string& text) {
  return {.message = text, .details = text};
}

BackendFault faultOf(const HttpResponse& response, const Json& body) {
  if (response.status == 0) {
    if (response.fault.empty()) return plainFault("The server could not be reached.");
    // The player reads this as a sentence, with another one behind it.
    return plainFault(response.fault.ends_with('.') ? response.fault : response.fault + '.');
  }
  // A good status gets here only when the answer was no JSON object.
  if (response.ok()) return plainFault("The server's answer could not be read.");
  // The message takes the whole body, and details the server's own text.
  if (const auto details = body["app42Fault"]["details"].text()) return {body.dump(), *details};
  return plainFault(fmt::format("The server answered with status {}.", response.status));
}

}  // namespace

void BackendService::call(const std::string& path, const Json& body, Lifetime owner, OnReply onReply,
                          OnFault onFault) const {
  // Turned into text once, because the signature must cover the same bytes that are sent.
  const std::string envelope =
      Json::object({{"sessionId", _sessionId}, {"meta", _meta}, {"body", body}}).dump();
  // The configured address ends without a slash, so the path has to bring its own.
  HttpRequest request{.url = _config.url + path,
                      .body = envelope,
                      .headers = {{"Content-Type", "application/json"},
                                  {"X-App-Key", _config.appKey},
                                  {"X-Signature", signature(_config.secretKey, path + '\n' + envelope)}}};

  // Captures copies of what it needs and not the service, which may be gone when the answer comes.
  auto done = [path, log = _config.debugLog, onReply = std::move(onReply),
               onFault = std::move(onFault)](const HttpResponse& response) {
    if (log) trace("Backend call {} ended with status {}", path, response.status);
    const Json answer = Json::parse(response.body).value_or(Json());
    if (response.ok() && answer.isObject()) {
      onReply(answer);
    } else {
      onFault(faultOf(response, answer));
    }
  };
  service<Transport>().send(std::move(request), std::move(owner), std::move(done));
}

}  // namespace purr
