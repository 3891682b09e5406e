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

constexpr const char* kItemPasswordGuest = "passwordGuest";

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
  const bool fSameGuest = fStoredGuest() && store().get("username") == response["username"];
  load(fSkipSessionId ? Json(response).erase("sessionID") : response);
  if (response.has("fStarterBought")) fStarterBought = true;
  _passwordGuest = response["passwordGuest"].text();
  // The server need not repeat a guest's password, and nobody else knows it.
  if (!_passwordGuest && fGuest && fSameGuest)
    _passwordGuest = service<CredentialStore>().get(kItemPasswordGuest);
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
  if (fGuest) _passwordGuest = service<CredentialStore>().get(kItemPasswordGuest);
  save();
  return *this;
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
  if (fGuest) service<CredentialStore>().set(kItemPasswordGuest, _passwordGuest);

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
  store().remove("username");
  store().flush();
}

void Usr::clearKeepingGuest() {
  if (!fStoredGuest()) return clear();
  clear(false);
  store().set("sessionID", Json());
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
