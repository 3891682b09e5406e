/*
 * Computes a keyed hash with libsodium and writes it as lowercase hexadecimal, two digits a byte.
 */
#include "platform/backend/Signature.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace purr {

std::string signature(std::string_view key, std::string_view message) {
  // Repeated calls are harmless: only a negative result means failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  const auto bytes = [](std::string_view text) {
    // An empty view may hold a null pointer, so a valid one is passed instead.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
  };
  crypto_auth_hmacsha256_state hmac;
  crypto_auth_hmacsha256_init(&hmac, bytes(key), key.size());
  crypto_auth_hmacsha256_update(&hmac, bytes(message), message.size());
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> digest{};
  crypto_auth_hmacsha256_final(&hmac, digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace purr
