#include "platform/storage/FileCredentialStore.h"

#include <sodium.h>

#include <stdexcept>
#include <utility>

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

/// The bytes of a file of the folder. None when there is no such file, or when it could not be read this
/// time, which leaves it as it is; one that is unusable in itself is set aside.
std::optional<std::string> readOrSetAside(const FileCredentialStore::Reader& read, const fs::path& file,
                                          const char* what) {
  try {
    return read(file);
  } catch (const std::exception& error) {
    trace("Cannot read {}: {}", what, error.what());
    if (fUnusable(error)) setAside(file);
    return std::nullopt;
  }
}

/// The key, or none when there is none that can be used: a damaged one is set aside, so that nothing is
/// ever written over it.
std::optional<std::string> readKey(const FileCredentialStore::Reader& read, const fs::path& file) {
  auto key = readOrSetAside(read, file, "the credentials' key");
  if (key && key->size() != kKeySize) {
    setAside(file);
    return std::nullopt;
  }
  return key;
}

/// Throws when the key is there but cannot be read this time, rather than make another in its place.
std::string readOrMakeKey(const FileCredentialStore::Reader& read, const fs::path& file) {
  if (auto key = readKey(read, file)) return *key;
  if (fs::exists(fs::symlink_status(file))) throw std::runtime_error("the key cannot be read now");
  std::string key(kKeySize, '\0');
  crypto_secretbox_keygen(bytes(key));
  replacePrivateFile(file, key);
  return key;
}

/// What an item's file holds before it is replaced. Throws when that cannot be told now, so that nothing
/// unread is written over.
std::optional<std::string> readHeld(const FileCredentialStore::Reader& read, const fs::path& file) {
  try {
    return read(file);
  } catch (const std::exception& error) {
    if (!fUnusable(error)) throw;
    setAside(file);
    return std::nullopt;
  }
}

bool fDraftOfOurs(std::string_view file) {
  return file == kKeyFile || file.ends_with(".sealed");
}

}  // namespace

FileCredentialStore::FileCredentialStore(const fs::path& dataDirectory, Reader read)
    : _folder(dataDirectory / "credentials"), _read(read ? std::move(read) : Reader(readPrivateFile)) {
  removeDrafts(_folder, fDraftOfOurs);
  if (sodium_init() < 0) {
    throw std::runtime_error(
        "The encryption library cannot start, as the system gives it no random numbers. Restart the "
        "computer, then start the game again; if it still fails, install the game anew");
  }
}

CredentialStore::Secret FileCredentialStore::get(const std::string& item) {
  const auto sealed = readOrSetAside(_read, fileOf(item), item.c_str());
  if (!sealed) return std::nullopt;
  // Without a key the item cannot be told from a damaged one, so it stays as it is.
  const auto key = readKey(_read, _folder / kKeyFile);
  if (!key) return std::nullopt;
  if (auto secret = unseal(*sealed, *key)) return secret;
  trace("The credential {} is damaged", item);
  setAside(fileOf(item));
  return std::nullopt;
}

bool FileCredentialStore::set(const std::string& item, const Secret& secret) {
  try {
    const fs::path file = fileOf(item);
    if (!secret) {
      fs::remove(file);
      return true;
    }
    const std::string key = readOrMakeKey(_read, _folder / kKeyFile);
    if (const auto sealed = readHeld(_read, file)) {
      const auto held = unseal(*sealed, key);
      if (held == secret) return true;
      // Sealed with a key that was set aside: kept, in case that key is found again.
      if (!held) setAside(file);
    }
    replacePrivateFile(file, seal(*secret, key));
    return true;
  } catch (const std::exception& error) {
    trace("Cannot store the credential {}: {}", item, error.what());
    return false;
  }
}

fs::path FileCredentialStore::fileOf(const std::string& item) const {
  return _folder / (item + ".sealed");
}

}  // namespace purr
