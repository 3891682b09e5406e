#include "platform/storage/FileCredentialStore.h"

#include <sodium.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/storage/PrivateFiles.h"

namespace purr {

namespace {

namespace fs = std::filesystem;

constexpr const char* kKeyFile = "key";
constexpr std::size_t kKeySize = crypto_secretbox_KEYBYTES;
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
/// A sealed secret is its nonce, its check value and then as many bytes as the secret has.
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* bytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

std::string seal(std::string secret, std::string key) {
  std::string sealed(kOverhead + secret.size(), '\0');
  randombytes_buf(bytes(sealed), kNonceSize);
  crypto_secretbox_easy(bytes(sealed) + kNonceSize, bytes(secret), secret.size(), bytes(sealed), bytes(key));
  return sealed;
}

CredentialStore::Secret unseal(std::string sealed, std::string key) {
  if (sealed.size() < kOverhead || key.size() != kKeySize) return std::nullopt;
  std::string secret(sealed.size() - kOverhead, '\0');
  const int result = crypto_secretbox_open_easy(bytes(secret), bytes(sealed) + kNonceSize,
                                                sealed.size() - kNonceSize, bytes(sealed), bytes(key));
  return result == 0 ? std::optional(secret) : std::nullopt;
}

std::string readOrMakeKey(const fs::path& file) {
  std::optional<std::string> stored;
  try {
    stored = readPrivateFile(file);
  } catch (const std::exception& error) {
    // Such as a link planted in its place, which is set aside like a damaged key.
    trace("Cannot read the credentials' key: {}", error.what());
    stored.emplace();
  }
  if (stored) {
    if (stored->size() == kKeySize) return *stored;
    setAside(file);
  }
  std::string key(kKeySize, '\0');
  crypto_secretbox_keygen(bytes(key));
  replacePrivateFile(file, key);
  return key;
}

}  // namespace

FileCredentialStore::FileCredentialStore(const fs::path& dataDirectory)
    : _folder(dataDirectory / "credentials") {
  if (sodium_init() < 0) {
    throw std::runtime_error(
        "The encryption library cannot start, as the system gives it no random numbers. Restart the "
        "computer, then start the game again; if it still fails, install the game anew");
  }
}

CredentialStore::Secret FileCredentialStore::get(const std::string& item) {
  try {
    const auto sealed = readPrivateFile(fileOf(item));
    if (!sealed) return std::nullopt;
    if (auto secret = unseal(*sealed, readPrivateFile(_folder / kKeyFile).value_or(""))) return secret;
  } catch (const std::exception& error) {
    trace("Cannot read the credential {}: {}", item, error.what());
  }
  setAside(fileOf(item));
  return std::nullopt;
}

void FileCredentialStore::set(const std::string& item, const Secret& secret) {
  try {
    if (!secret) {
      fs::remove(fileOf(item));
    } else if (get(item) != secret) {
      replacePrivateFile(fileOf(item), seal(*secret, readOrMakeKey(_folder / kKeyFile)));
    }
  } catch (const std::exception& error) {
    trace("Cannot store the credential {}: {}", item, error.what());
  }
}

fs::path FileCredentialStore::fileOf(const std::string& item) const {
  return _folder / (item + ".sealed");
}

}  // namespace purr
