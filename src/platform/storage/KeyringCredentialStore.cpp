#include "platform/storage/KeyringCredentialStore.h"

#include "platform/core/Log.h"
#include "platform/storage/DesktopKeyring.h"

namespace purr {

namespace {

/// The file item which says that the keyring holds `item`. With it, a keyring that does not answer is told
/// from an item that does not exist; a locked keyring tells that by itself.
std::string markerOf(const std::string& item) {
  return item + ".keyring";
}

}  // namespace

KeyringCredentialStore::KeyringCredentialStore(const std::filesystem::path& dataDirectory)
    : KeyringCredentialStore(dataDirectory, std::make_unique<DesktopKeyring>(dataDirectory.string())) {}

KeyringCredentialStore::KeyringCredentialStore(const std::filesystem::path& dataDirectory,
                                               std::unique_ptr<Keyring> keyring)
    : _files(dataDirectory), _keyring(std::move(keyring)) {}

CredentialStore::Secret KeyringCredentialStore::get(const std::string& item) {
  if (const auto known = _known.find(item); known != _known.end()) return known->second;
  // A file, where there is one, is the newer: it is written when the keyring fails.
  Secret secret = _files.get(item);
  // Asked even without the marker, which a lost folder loses, so that what the keyring holds is found
  // rather than written over.
  if (!secret) secret = readKeyring(item);
  return _known[item] = secret;
}

void KeyringCredentialStore::retry() {
  for (const std::string& item : _locked) _known.erase(item);
  _locked.clear();
  _fKeyringLocked = _fKeyringMisses = false;
  _keyring->retry();
}

bool KeyringCredentialStore::set(const std::string& item, const Secret& secret) {
  // This also spares an item that only reads as none because the keyring is locked.
  if (get(item) == secret) return !_locked.contains(item);

  // A copy that the keyring keeps, as in a collection that is locked, would read again once it opens: the
  // item is not removed, and its marker stays to say so.
  if (!secret && isInKeyring(item) && !writeKeyring(item, secret)) return false;
  const bool accepted = secret && writeKeyring(item, secret);
  bool stored = accepted;
  if (secret && accepted) {
    // The marker is what tells a keyring that does not answer from one that holds nothing.
    _files.set(markerOf(item), "");
    _files.set(item, std::nullopt);
  } else {
    stored = _files.set(item, secret);
    if (stored) _files.set(markerOf(item), std::nullopt);
  }
  // What failed is still what there was, and reads so.
  if (stored) _known[item] = secret;
  return stored;
}

bool KeyringCredentialStore::isInKeyring(const std::string& item) {
  return _files.get(markerOf(item)).has_value();
}

CredentialStore::Secret KeyringCredentialStore::readKeyring(const std::string& item) {
  const bool fMarked = isInKeyring(item);
  try {
    if (Secret secret = _keyring->read(item)) {
      if (!fMarked) _files.set(markerOf(item), "");
      return secret;
    }
    if (fMarked) {
      // Kept in a collection that is away now, it may well come back.
      trace("The keyring shows the credential {} nowhere", item);
      _locked.insert(item);
      _fKeyringMisses = true;
    }
  } catch (const KeyringLocked& error) {
    trace("Cannot read the credential {} from the keyring: {}", item, error.what());
    _locked.insert(item);
    _fKeyringLocked = true;
  } catch (const std::exception& error) {
    // Of a keyring that does not answer, only the marker says that there is something to read.
    if (!fMarked) return std::nullopt;
    trace("Cannot read the credential {} from the keyring: {}", item, error.what());
    _locked.insert(item);
  }
  return std::nullopt;
}

bool KeyringCredentialStore::writeKeyring(const std::string& item, const Secret& secret) {
  try {
    _keyring->write(item, secret);
    return true;
  } catch (const std::exception& error) {
    trace("Keeping the credential {} without the keyring: {}", item, error.what());
    return false;
  }
}

}  // namespace purr
