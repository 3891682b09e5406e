#include "server/Secrets.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace purr::server::secrets {
namespace {

void startSodium() {
  static const bool started = sodium_init() >= 0;
  if (!started) {
    throw std::runtime_error(
        "The encryption library cannot start, as the system gives it no random numbers. Restart the "
        "computer, then start the game again; if it still fails, install the game anew");
  }
}

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

std::string toHex(std::span<const unsigned char> bytes) {
  std::string hex(bytes.size() * 2, '\0');
  sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
  return hex;
}

}  // namespace

std::string randomToken(std::size_t bytes) {
  startSodium();
  std::vector<unsigned char> token(bytes);
  randombytes_buf(token.data(), token.size());
  return toHex(token);
}

std::string hashToken(std::string_view token) {
  startSodium();
  std::array<unsigned char, crypto_generichash_BYTES> hash{};
  crypto_generichash(hash.data(), hash.size(), bytesOf(token), token.size(), nullptr, 0);
  return toHex(hash);
}

std::string hashPassword(std::string_view password, HashCost cost) {
  startSodium();
  const bool minimal = cost == HashCost::Minimal;
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                        minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("out of memory while hashing");
  }
  return hash.data();
}

bool isSlow(const std::string& hash) {
  return hash.starts_with('$');
}

bool matchesHash(std::string_view secret, const std::string& hash) {
  startSodium();
  if (!isSlow(hash)) return equal(hashToken(secret), hash);
  return crypto_pwhash_str_verify(hash.c_str(), secret.data(), secret.size()) == 0;
}

std::string sign(std::string_view key, std::string_view message) {
  startSodium();
  crypto_auth_hmacsha256_state state;
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> mac{};
  crypto_auth_hmacsha256_init(&state, bytesOf(key), key.size());
  crypto_auth_hmacsha256_update(&state, bytesOf(message), message.size());
  crypto_auth_hmacsha256_final(&state, mac.data());
  return toHex(mac);
}

bool isSignedBy(std::string_view publicKey, std::string_view message, std::string_view signature) {
  startSodium();
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
  std::array<unsigned char, crypto_sign_BYTES> seal{};
  std::size_t keyLength = 0;
  std::size_t sealLength = 0;
  const auto fromHex = [](std::span<unsigned char> bytes, std::string_view hex, std::size_t& length) {
    return hex.size() == bytes.size() * 2 &&
           sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, &length, nullptr) ==
               0 &&
           length == bytes.size();
  };
  return fromHex(key, publicKey, keyLength) && fromHex(seal, signature, sealLength) &&
         crypto_sign_verify_detached(seal.data(), bytesOf(message), message.size(), key.data()) == 0;
}

bool equal(std::string_view a, std::string_view b) {
  return a.size() == b.size() && sodium_memcmp(bytesOf(a), bytesOf(b), a.size()) == 0;
}

}  // namespace purr::server::secrets
