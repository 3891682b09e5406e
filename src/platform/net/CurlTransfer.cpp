/*
 * Sets up one curl request, gathers its answer and hands that over. The constructor sets the
 * options on the easy handle and then adds it to the multi handle. While the multi handle is
 * driven, `receive` fills `_body`, and at the end `takeResponse` turns curl's result into a status
 * and body or into a fault. A request with a body has a limit on its whole time, one without has
 * limits on connecting and on stalling.
 */
#include "platform/net/CurlTransfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace purr {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kReceiveBuffer = 256L * 1024;

bool isLoopback(const std::string& url) {
  const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
  char* part = nullptr;
  curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return false;
  const Handle<char, curl_free> owned(part);
  const std::string_view host = part;
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

template <class Unit>
long whole(Seconds time) {
  // Rounds up because curl takes 0 as no limit or as its own default: 0.4 s becomes 1 s, not 0.
  return static_cast<long>(std::chrono::ceil<Unit>(time).count());
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, const HttpRequest& request, const TransferLimits& limits,
                           const SocketRoute& route)
    : _multi(multi), _maxBytes(limits.answerBytes), _easy(curl_easy_init()) {
  if (!_easy) throw std::runtime_error("cannot start an HTTP request");
  // The option call is variadic, so each value must already have the type curl reads, hence `1L`
  // and not `1`.
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); };

  set(CURLOPT_URL, request.url.c_str());
  const bool throughFile = !route.origin.empty() && request.url.starts_with(route.origin + '/');
  if (throughFile) set(CURLOPT_UNIX_SOCKET_PATH, route.file.c_str());
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_NOSIGNAL, 1L);
  // Else giving up on a slow name look-up waits for it.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_BUFFERSIZE, kReceiveBuffer);
  set(CURLOPT_WRITEFUNCTION, &receive);
  set(CURLOPT_WRITEDATA, this);

  // The size goes first: curl copies that many bytes when it gets the body, and without it would
  // stop at the first zero byte.
  if (request.body) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    set(CURLOPT_COPYPOSTFIELDS, request.body->data());
    set(CURLOPT_TIMEOUT_MS, whole<std::chrono::milliseconds>(limits.time));
    // When a reused connection dies, curl sends the request again, and the server might act on both.
    set(CURLOPT_FRESH_CONNECT, 1L);
    // A name with nothing after the colon removes curl's own header, which could hold back a large
    // body until the server agrees to take it.
    addHeader("Expect:");
  } else {
    set(CURLOPT_CONNECTTIMEOUT_MS, whole<std::chrono::milliseconds>(limits.time));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, whole<std::chrono::seconds>(limits.time));
    // A redirect from the socket file would go through it too, whatever address it names.
    set(CURLOPT_FOLLOWLOCATION, throughFile ? 0L : 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
  }

  const bool local = throughFile || isLoopback(request.url);
  if (local) set(CURLOPT_PROXY, "");
  // A local connection costs nothing to open, while an idle one holds a thread of the server.
  if (local || request.body) {
    addHeader("Connection: close");
    set(CURLOPT_FORBID_REUSE, 1L);
  }

  for (const auto& [name, value] : request.headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    // A line break would let a value add headers of its own.
    if (line.find_first_of("\r\n") == std::string::npos) addHeader(line);
  }
  set(CURLOPT_HTTPHEADER, _headers.get());
  // From here curl uses the header list and `this` by pointer, so both must stay in place until
  // the destructor takes the handle out.
  curl_multi_add_handle(_multi, handle());
}

CurlTransfer::~CurlTransfer() {
  // Also abandons a transfer still under way. It must come before `_easy` cleans up the handle,
  // and `_multi` must still exist.
  curl_multi_remove_handle(_multi, handle());
}

void CurlTransfer::addHeader(const std::string& line) {
  curl_slist* list = curl_slist_append(_headers.get(), line.c_str());
  // Appending returns the head of the list, which changes only for the first line. Resetting to
  // the same head later would free the list in use.
  if (!_headers) _headers.reset(list);
}

std::size_t CurlTransfer::receive(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  const std::size_t bytes = size * count;
  // Any return value but `bytes` ends the transfer; this one reaches `takeResponse` as
  // `CURLE_WRITE_ERROR`. An answer of exactly `_maxBytes` still passes.
  if (transfer._body.size() + bytes > transfer._maxBytes) return CURL_WRITEFUNC_ERROR;
  if (transfer._body.empty()) {
    curl_off_t announced = 0;
    curl_easy_getinfo(transfer.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // The length is -1 when the server gave none. The cap keeps a huge claim from reserving more
    // than the limit.
    if (announced > 0) transfer._body.reserve(std::min<std::size_t>(announced, transfer._maxBytes));
  }
  transfer._body.append(data, bytes);
  return bytes;
}

// Call it once, as it moves the body out. An HTTP error such as 404 is still `CURLE_OK` here and
// keeps its status and body; only a failed transfer leaves the status at 0.
HttpResponse CurlTransfer::takeResponse(CURLcode result) {
  HttpResponse response;
  if (result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(_body);
  } else {
    response.fault = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
    response.untrusted = result == CURLE_PEER_FAILED_VERIFICATION;
  }
  return response;
}

}  // namespace purr
