#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace purr::game {

class Kcard;

/// The player's account as the client knows it, kept between runs.
class Usr {
 public:
  using Text = std::optional<std::string>;

  Usr();
  [[nodiscard]] static Usr& inst();

  /// Takes the account from an answer, and stores it.
  void fromResponse(const Json& response, bool fSkipSessionId = false);
  /// Takes the stored account.
  Usr& fromSave();
  void save();
  /// Forgets all but the user name and the session id; with `fFlush` the store then holds no account.
  void clear(bool fFlush = true);
  /// Like `clear`, but a stored guest, who knows no password, stays stored with its password and without
  /// its session, for the start screen to log in.
  void clearKeepingGuest();
  /// When the store was lost, holds a guest that stands in for one locked away, or was left by a logout of
  /// the account that took over from such a stand-in, and the password of the guest last stored on this
  /// device can be read, stores that guest again, so that a lost store or a locked keyring does not lose
  /// it. Whether a stand-in that was played gave way to it.
  bool restoreGuest();
  /// The guests stored from now on stand in for the guest whose password cannot be read now: they leave
  /// its pointer alone, and give way to it once it can be read. One that registers or logs in by name
  /// stands in no more and keeps its place; the guest comes back once that account logs out.
  void standInForLockedGuest();

  /// Whether a guest's password exists but cannot be read now, as from a locked keyring: the guest that the
  /// store holds, once loaded, or when the store holds no account yet that guest may come back (see
  /// `restoreGuest`), the guest last stored on this device.
  [[nodiscard]] bool fGuestLocked() const;

  /// Whether the store holds an account.
  [[nodiscard]] bool fCreated() const;
  /// Whether the store holds a guest, who has no password to type.
  [[nodiscard]] bool fStoredGuest() const;
  /// The store holds a guest whose password is known, so it can be logged in without the player.
  [[nodiscard]] bool fGuestCanLogIn() const { return fStoredGuest() && fGuest && _passwordGuest; }
  /// The stored number of guests made on this device.
  [[nodiscard]] int getGuestCreated() const;

  [[nodiscard]] bool fHasSession() const { return _sessionId && !_sessionId->empty(); }
  [[nodiscard]] const Text& getSessionId() const { return _sessionId; }
  [[nodiscard]] const Text& getPasswordGuest() const { return _passwordGuest; }

  /// Throws when a different id is already held for that kind.
  void addDocIdGame(const Kcard& kcard, const Text& docIdGame);
  [[nodiscard]] bool fHasDocIdGame(const Kcard& kcard) const;
  /// Throws when there is none.
  [[nodiscard]] const std::string& getDocIdGame(const Kcard& kcard) const;
  void clearDocIdGame() { _mpkcard_docId.clear(); }

  Text username;
  Text email;
  Text nameDisplay;
  Text docId;
  bool fGuest = true;
  bool fStarterBought = false;
  int cGuestCreated = 0;

 private:
  void load(const Json& account);
  [[nodiscard]] Text storedPasswordGuest() const;

  Text _sessionId;
  Text _passwordGuest;
  /// The credential item that holds the guest's password, its own and never another's.
  Text _itemPasswordGuest;
  std::map<int, std::string> _mpkcard_docId;
};

}  // namespace purr::game
