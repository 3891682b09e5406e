#include "game/data/Usr.h"

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>

#include "game/data/Kcard.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/KeyValueStore.h"

namespace purr::game {
namespace {

/// The guest last stored and the item of its password, which outlive a lost store.
constexpr const char* kItemGuest = "guest";
/// Where the first builds kept the one guest password of a device, before each guest had its own.
constexpr const char* kItemPasswordGuestOfOld = "passwordGuest";
/// The key in the account store that names the item of the guest's password.
constexpr const char* kKeyItemPassword = "itemPasswordGuest";
/// The key in the account store that says its account stands in for a guest locked away.
constexpr const char* kKeyStandIn = "fStandsInForGuest";
/// The key in the account store that says a guest locked away waits for the account that took over from
/// its stand-in: it comes back once that account logs out.
constexpr const char* kKeyGuestWaits = "fGuestWaits";
/// What the account store holds of an account, all of which a guest that comes back replaces.
constexpr std::array kKeysAccount = {"username", "sessionID",   "email",   "docId",
                                     "fGuest",   "nameDisplay", "rgkcard", kKeyItemPassword};

/// A new item for a guest's password, never used before: backends may hand a name out again (a new
/// database starts counting anew), so that one guest's password never takes the place of another's.
std::string newItemPassword() {
  std::random_device entropy;
  std::string item = "passwordGuest.";
  // Sixty-four bits: no two guests of one device meet, and the name does not pass for a secret in a log.
  for (int part = 0; part < 2; ++part) item += fmt::format("{:08x}", entropy());
  return item;
}

CredentialStore& credentials() {
  return service<CredentialStore>();
}

/// The guest last stored and the item of its password.
struct StoredGuest {
  std::string username;
  std::string item;
};

std::optional<StoredGuest> storedGuest() {
  const auto pointer = credentials().get(kItemGuest);
  if (!pointer) return std::nullopt;
  const Json guest = Json::parse(*pointer).value_or(Json());
  const auto username = guest["username"].text();
  const auto item = guest["item"].text();
  if (username && item) return StoredGuest{*username, *item};
  return std::nullopt;
}

struct UsrStore : KeyValueStore {
  UsrStore() : KeyValueStore("usr") {}
};

KeyValueStore& store() {
  return appState<UsrStore>();
}

bool fStandIn() {
  return store().get(kKeyStandIn).boolean();
}

/// Whether the guest last stored may come back while the store holds no account: the store was lost, a
/// stand-in was asked for, or the account that took over from a stand-in has logged out. After any other
/// logout the next start makes a new guest, whatever pointer a keyring that did not answer then has kept.
bool fGuestAwaited() {
  return store().empty() || fStandIn() || store().get(kKeyGuestWaits).boolean();
}

void storeGuestPointer(const StoredGuest& guest) {
  // Written to a file while the keyring is locked, a stand-in's pointer would hide the guest's for good.
  if (fStandIn()) return;
  const auto pointer = Json::object({{"username", guest.username}, {"item", guest.item}}).dump();
  // The pointer names this guest now, so no other waits for its place.
  if (credentials().set(kItemGuest, pointer)) store().remove(kKeyGuestWaits);
}

/// Forgets the guest last stored, when it is the one that has given its password's item up. Any other's
/// pointer, as that of a guest locked away while another account plays, is left for it to come back.
void dropGuestPointer(const Usr::Text& item) {
  if (!item) return;
  if (const auto guest = storedGuest(); guest && guest->item == *item)
    credentials().set(kItemGuest, std::nullopt);
}

}  // namespace

Usr::Usr() : cGuestCreated(getGuestCreated()) {}

Usr& Usr::inst() {
  return appState<Usr>();
}

void Usr::fromResponse(const Json& response, bool fSkipSessionId) {
  const Text heldUsername = username;
  const Text heldDocId = docId;
  Text heldPassword = std::exchange(_passwordGuest, std::nullopt);
  Text heldItem = std::exchange(_itemPasswordGuest, std::nullopt);
  load(fSkipSessionId ? Json(response).erase("sessionID") : response);
  if (response.has("fStarterBought")) fStarterBought = true;
  // The server need not repeat a guest's password, so the account held keeps its own; an account of the
  // same name need not be the same guest, so only the one held keeps it, never one found by name.
  const bool fSameAccount =
      username && username == heldUsername && (!docId || !heldDocId || docId == heldDocId);
  _passwordGuest = response["passwordGuest"].text();
  Text itemGivenUp;
  if (fGuest && fSameAccount && (!_passwordGuest || _passwordGuest == heldPassword)) {
    _passwordGuest = std::move(heldPassword);
    _itemPasswordGuest = std::move(heldItem);
  } else if (!fGuest || !fStandIn()) {
    // The guest held has registered, or given way to another account. A new guest made while the guest
    // held is locked away stands in for it, which leaves that guest's pointer for it to come back.
    itemGivenUp = std::move(heldItem);
  }
  save();
  dropGuestPointer(itemGivenUp);
}

Usr& Usr::fromSave() {
  Json account;
  for (const char* key : {"username", "sessionID", "email", "docId", "fGuest", "nameDisplay"})
    account.set(key, store().get(key));
  load(account);
  _itemPasswordGuest = store().get(kKeyItemPassword).text();
  const Json rgkcard = store().get("rgkcard");
  for (const std::string& id : rgkcard.keys()) {
    if (const Kcard* kcard = Kcard::fromJson(id)) addDocIdGame(*kcard, rgkcard[id].text());
  }
  if (fGuest) _passwordGuest = storedPasswordGuest();
  save();
  return *this;
}

Usr::Text Usr::storedPasswordGuest() const {
  if (!username) return std::nullopt;
  if (_itemPasswordGuest) return credentials().get(*_itemPasswordGuest);
  // Stored by a first build, which kept the password of the guest in the store and of no other.
  return credentials().get(kItemGuest) ? std::nullopt : credentials().get(kItemPasswordGuestOfOld);
}

void Usr::load(const Json& account) {
  clear(false);
  username = account["username"].text();
  email = account["email"].text();
  docId = account["docId"].text();
  fGuest = account["fGuest"].boolean();
  if (const Text name = account["nameDisplay"].text(); name != "") nameDisplay = name;
  if (const Text sessionId = account["sessionID"].text()) _sessionId = sessionId;
  trace("LOADING USER: {} {} {}", username.value_or("null"), fGuest, docId.value_or("null"));
}

void Usr::save() {
  // The password goes first, and the pointer only once it is stored, so that a stored guest is never
  // without it. Its item is its own and only ever holds that password, so no other guest's is ever
  // replaced. A guest whose password could not be read this time (a locked keyring) keeps its item named
  // for a later run.
  const bool fStoredGuest = fGuest && username;
  if (fStoredGuest && _passwordGuest) {
    if (!_itemPasswordGuest) _itemPasswordGuest = newItemPassword();
    if (credentials().set(*_itemPasswordGuest, _passwordGuest)) {
      storeGuestPointer(StoredGuest{*username, *_itemPasswordGuest});
    }
  } else if (!fStoredGuest || !_itemPasswordGuest) {
    _itemPasswordGuest = std::nullopt;
  }
  // An account of its own, registered or logged in by name, stands in for nobody, and the guest locked
  // away waits for it to log out.
  if (!fGuest && fStandIn()) {
    store().remove(kKeyStandIn);
    store().set(kKeyGuestWaits, true);
  }

  Json rgkcard = Json::object();
  for (const auto& [id, docIdGame] : _mpkcard_docId) rgkcard.set(std::to_string(id), docIdGame);
  store().set("username", username);
  store().set("sessionID", _sessionId);
  store().set("email", email);
  store().set("docId", docId);
  store().set("fGuest", fGuest);
  store().set("nameDisplay", nameDisplay);
  store().set("cGuestCreated", std::max(getGuestCreated(), cGuestCreated));
  store().set("rgkcard", rgkcard);
  store().set(kKeyItemPassword, _itemPasswordGuest);
  store().flush();
}

void Usr::clear(bool fFlush) {
  const Text item = std::exchange(_itemPasswordGuest, std::nullopt);
  _passwordGuest = email = nameDisplay = docId = std::nullopt;
  fGuest = true;
  clearDocIdGame();
  if (!fFlush) return;
  // The guest is given up, so a lost store no longer brings it back either.
  dropGuestPointer(item);
  store().remove("username");
  store().flush();
}

void Usr::clearKeepingGuest() {
  if (!fStoredGuest()) return clear();
  // Still the stored account, which the start screen may log in again with its password.
  Text password = std::move(_passwordGuest);
  Text item = std::move(_itemPasswordGuest);
  clear(false);
  _passwordGuest = std::move(password);
  _itemPasswordGuest = std::move(item);
  // Else the next load would take the ended session up again.
  _sessionId = std::nullopt;
  store().set("sessionID", Json());
  store().flush();
}

bool Usr::restoreGuest() {
  if (fCreated() ? !fStandIn() : !fGuestAwaited()) return false;
  const auto guest = storedGuest();
  if (!guest || !credentials().get(guest->item)) return false;
  // Where no new guest was made, the store still holds the guest itself.
  const bool fStandInPlays = fStandIn() && fCreated() && store().get("username").text() != guest->username;
  trace("The stored account was lost or stood in; the guest {} is kept", guest->username);
  for (const char* key : kKeysAccount) store().remove(key);
  store().remove(kKeyStandIn);
  store().remove(kKeyGuestWaits);
  store().set("username", guest->username);
  store().set("fGuest", true);
  store().set(kKeyItemPassword, guest->item);
  store().flush();
  return fStandInPlays;
}

void Usr::standInForLockedGuest() {
  store().set(kKeyStandIn, true);
  store().flush();
}

bool Usr::fGuestLocked() const {
  CredentialStore& vault = credentials();
  // The account that stands in plays on until the guest can be read. Where no new guest was made, the
  // store still holds the guest itself, which has no session to play on.
  if (fStandIn() && fCreated()) {
    const Text item = store().get(kKeyItemPassword).text();
    return fStoredGuest() && !store().get("sessionID").text() && item && !vault.get(*item) &&
           vault.fLocked(*item);
  }
  if (!fCreated()) {
    if (!fGuestAwaited()) return false;
    const auto guest = storedGuest();
    return vault.fLocked(kItemGuest) || (guest && vault.fLocked(guest->item));
  }
  if (!fStoredGuest() || _passwordGuest) return false;
  if (_itemPasswordGuest) return vault.fLocked(*_itemPasswordGuest);
  return vault.fLocked(kItemGuest) || vault.fLocked(kItemPasswordGuestOfOld);
}

bool Usr::fCreated() const {
  return store().has("username");
}

bool Usr::fStoredGuest() const {
  return fCreated() && store().get("fGuest").boolean();
}

int Usr::getGuestCreated() const {
  return store().get("cGuestCreated").integer();
}

void Usr::addDocIdGame(const Kcard& kcard, const Text& docIdGame) {
  const auto held = _mpkcard_docId.find(kcard.id);
  if (held != _mpkcard_docId.end() && held->second != docIdGame) {
    throw std::logic_error("Getting two different docIds for game object");
  }
  if (docIdGame) _mpkcard_docId[kcard.id] = *docIdGame;
}

bool Usr::fHasDocIdGame(const Kcard& kcard) const {
  const auto held = _mpkcard_docId.find(kcard.id);
  return held != _mpkcard_docId.end() && !held->second.empty();
}

const std::string& Usr::getDocIdGame(const Kcard& kcard) const {
  if (!fHasDocIdGame(kcard)) throw std::logic_error("No doc id for game " + kcard.name);
  return _mpkcard_docId.at(kcard.id);
}

}  // namespace purr::game
