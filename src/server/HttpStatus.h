#pragma once

namespace purr::server {

/// The HTTP status codes that the backend and the asset host answer with.
enum HttpStatus : int {
  kOk = 200,
  kPartial = 206,
  kBadRequest = 400,
  kUnauthorized = 401,
  kNotFound = 404,
  kTooLarge = 413,
  kUriTooLong = 414,
  kRangeNotSatisfiable = 416,
  kHeadersTooLarge = 431,
  kFailed = 500,
  kUnavailable = 503,
};

}  // namespace purr::server
