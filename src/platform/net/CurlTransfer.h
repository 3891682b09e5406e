#pragma once

#include <curl/curl.h>

#include "platform/core/Handle.h"
#include "platform/net/CurlTransport.h"

namespace purr {

/// One request and what has come of its answer, as a member of a curl multi handle while it lives.
class CurlTransfer {
 public:
  CurlTransfer(CURLM* multi, const HttpRequest& request, const TransferLimits& limits,
               const SocketRoute& route);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();

  [[nodiscard]] CURL* handle() const { return _easy.get(); }
  /// The answer or the fault, once curl has ended the transfer with `result`.
  [[nodiscard]] HttpResponse takeResponse(CURLcode result);

 private:
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);
  void addHeader(const std::string& line);

  CURLM* _multi;
  std::size_t _maxBytes;
  std::string _body;
  Handle<curl_slist, curl_slist_free_all> _headers;
  Handle<CURL, curl_easy_cleanup> _easy;
};

}  // namespace purr
