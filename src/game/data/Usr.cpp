#include "game/data/Usr.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/Kcard.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/KeyValueStore.h"

namespace purr::game {
namespace {

/// The name of the guest last stored, which outlives a lost store.
constexpr const char* kItemGuest = "usernameGuest";
/// Where the one guest password of a device was kept before each guest had its own.
constexpr const char* kItemPasswordGuestOfOld = "passwordGuest";

/// Each guest's password has an item of its own, so that one guest's never takes the place of another's.
/// The name is written in hex, which every store takes as an item's name.
std::string itemPasswordOf(const std::string& username) {
  std::string item = "passwordGuest.";
  for (const unsigned char letter : username) item += fmt::format("{:02x}", letter);
  return item;
}

CredentialStore& credentials() {
  return service<CredentialStore>();
}

struct UsrStore : KeyValueStore {
  UsrStore() : KeyValueStore("usr") {}
};

KeyValueStore& store() {
  return appState<UsrStore>();
}

}  // namespace

Usr::Usr() : cGuestCreated(getGuestCreated()) {}

Usr& Usr::inst() {
  return appState<Usr>();
}

void Usr::fromResponse(const Json& response, bool fSkipSessionId) {
  load(fSkipSessionId ? Json(response).erase("sessionID") : response);
  if (response.has("fStarterBought")) fStarterBought = true;
  _passwordGuest = response["passwordGuest"].text();
  // The server need not repeat a guest's password, and nobody else knows it.
  if (!_passwordGuest && fGuest && username) _passwordGuest = credentials().get(itemPasswordOf(*username));
  save();
}

Usr& Usr::fromSave() {
  Json account;
  for (const char* key : {"username", "sessionID", "email", "docId", "fGuest", "nameDisplay"})
    account.set(key, store().get(key));
  load(account);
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
  if (Text password = credentials().get(itemPasswordOf(*username))) return password;
  // Stored by an older build, which kept the password of the guest in the store and of no other.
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
  // The password goes first, so that a stored guest is never without it.
  if (fGuest && username) {
    credentials().set(itemPasswordOf(*username), _passwordGuest);
    credentials().set(kItemGuest, username);
  } else if (!fGuest) {
    credentials().set(kItemGuest, std::nullopt);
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
  store().flush();
}

void Usr::clear(bool fFlush) {
  _passwordGuest = email = nameDisplay = docId = std::nullopt;
  fGuest = true;
  clearDocIdGame();
  if (!fFlush) return;
  // The guest is given up, so a lost store no longer brings it back either.
  credentials().set(kItemGuest, std::nullopt);
  store().remove("username");
  store().flush();
}

void Usr::clearKeepingGuest() {
  if (!fStoredGuest()) return clear();
  clear(false);
  // Else the next load would take the ended session up again.
  _sessionId = std::nullopt;
  store().set("sessionID", Json());
  store().flush();
}

void Usr::restoreGuest() {
  if (!store().empty()) return;
  const Text name = credentials().get(kItemGuest);
  if (!name || !credentials().get(itemPasswordOf(*name))) return;
  trace("The stored account was lost; the guest {} is kept", *name);
  store().set("username", name);
  store().set("fGuest", true);
  store().flush();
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
