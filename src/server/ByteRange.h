#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace purr::server {

/// The part of a file that a request asks for.
struct Slice {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
  /// Whether it is less than the whole file, and so answered with 206.
  bool partial = false;
};

/// The part that a `Range` header asks of a file of `size` bytes, or nothing when it lies past the end. No
/// header, one that cannot be read or one that names several ranges gets the whole file, which the
/// standard allows and which costs no more than the file.
[[nodiscard]] std::optional<Slice> sliceOf(std::string_view range, std::uint64_t size);

}  // namespace purr::server
