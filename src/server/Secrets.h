#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace purr::server {

/// How much work a password hash takes. `Minimal` is for tests and protects nothing.
enum class HashCost { Interactive, Minimal };

namespace secrets {

/// `bytes` unguessable bytes, in hexadecimal.
[[nodiscard]] std::string randomToken(std::size_t bytes);
/// A quick hash, safe only for random tokens, which cannot be found by trying.
[[nodiscard]] std::string hashToken(std::string_view token);
/// A slow, salted hash, for passwords that people choose.
[[nodiscard]] std::string hashPassword(std::string_view password, HashCost cost);
/// Whether `hash` is one of `hashPassword`'s, which take a tenth of a second to check.
[[nodiscard]] bool isSlow(const std::string& hash);
/// Whether `secret` is what either of the two hashes above was made from.
[[nodiscard]] bool matchesHash(std::string_view secret, const std::string& hash);
/// The HMAC-SHA-256 of `message`, in hexadecimal.
[[nodiscard]] std::string sign(std::string_view key, std::string_view message);
/// Whether `signature` is the Ed25519 signature of `message` by the holder of `publicKey`, both in
/// hexadecimal.
[[nodiscard]] bool isSignedBy(std::string_view publicKey, std::string_view message,
                              std::string_view signature);
/// Whether two texts are the same, in a time that does not tell where they differ.
[[nodiscard]] bool equal(std::string_view a, std::string_view b);

}  // namespace secrets
}  // namespace purr::server
