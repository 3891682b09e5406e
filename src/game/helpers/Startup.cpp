/*
 * Chains the steps that lead from app start to the game. init readies the services before begin,
 * which picks one of three ways: wait for a locked guest's password, resume the stored account, or
 * make a guest. An answered account request passes through thenEnter to enterGame, while a dead
 * end calls showButtons. Try Again leads back to begin, so the choice is made afresh from the
 * account's state at that time.
 */
#include "game/helpers/Startup.h"

#include <fmt/core.h>

#include "game/data/Settings.h"
#include "game/data/Usr.h"
#include "game/helpers/DebugMode.h"
#include "game/helpers/DlgHooks.h"
#include "game/helpers/FBH.h"
#include "game/helpers/PopupH.h"
#include "game/helpers/pay/PayMan.h"
#include "game/messaging/App42H.h"
#include "game/messaging/SreqCreateGuest.h"
#include "game/messaging/SreqEnterGame.h"
#include "game/messaging/SreqGameInfo.h"
#include "game/messaging/SreqUserData.h"
#include "platform/storage/CredentialStore.h"

namespace purr::game {
namespace {

// With 19 guests made, one more is allowed; at 20 the buttons show instead, unless the debug
// setting for multiple guests is on.
constexpr int kMaxGuests = 20;
constexpr const char* kLocked =
    "Your keyring is locked, so the game cannot open your guest account.  Unlock it and press Try Again, "
    "or play as a new guest until it is unlocked";
constexpr const char* kUnreachable =
    "The game cannot reach your keyring, which holds your guest account's password.  Start the keyring and "
    "press Try Again, or play as a new guest until it answers";
constexpr const char* kMissing =
    "Your keyring does not show your guest account's password now.  Bring back the keyring that held it "
    "and press Try Again, or play as a new guest meanwhile";
/// Said of a new guest wherever its place is at stake.
constexpr const char* kNewGuestGoes = "; a new guest's coins are kept only if you register it.";
constexpr const char* kGuestBack =
    "Your guest account is back.  The guest that you played meanwhile is not kept, as it was never "
    "registered.";
constexpr const char* kNewGuest = "Play as a new guest";
constexpr const char* kTryAgain = "Try Again";

const char* askUnlock(CredentialStore& credentials) {
  if (credentials.fKeyringLocked()) return kLocked;
  return credentials.fKeyringMisses() ? kMissing : kUnreachable;
}

/// Enters the game once the account's answer has come.
auto thenEnter(const Lifetime& chain, const Startup::OnEntered& callback) {
  // Copies both, since the answer comes when the caller's references may be gone.
  return [chain, callback](const SretvalJSON&) { Startup::enterGame(chain, callback); };
}

}  // namespace

void Startup::init(const Lifetime& chain, const Callback& showButtons, const OnEntered& callback) {
  Settings::inst().init();
  FBH::init();
  App42H::init();
  PayMan::current();  // sets the store up
  PopupH::init();
  begin(chain, showButtons, callback);
}

void Startup::begin(const Lifetime& chain, const Callback& showButtons, const OnEntered& callback) {
  Usr& usr = Usr::inst();
  // Goes first, because the tests below must judge the account that it leaves in place.
  if (usr.restoreGuest()) DlgHooks::inst().showLabel(kGuestBack);
  if (usr.fGuestLocked()) {
    awaitUnlock(chain, showButtons, callback);
  } else if (usr.fCreated()) {
    resume(chain, showButtons, callback);
  } else {
    makeGuest(chain, showButtons, callback);
  }
}

void Startup::makeGuest(const Lifetime& chain, const Callback& showButtons, const OnEntered& callback) {
  if (Usr::inst().getGuestCreated() < kMaxGuests || DebugMode::fEnableMultipleGuest()) {
    SreqCreateGuest().sendInChain(chain, thenEnter(chain, callback));
  } else {
    showButtons();
  }
}

void Startup::resume(const Lifetime& chain, const Callback& showButtons, const OnEntered& callback) {
  Usr& usr = Usr::inst();
  // Reads the save first; a stored session is enough to go on, so the lock matters only without
  // one.
  if (usr.fromSave().fHasSession()) {
    App42H::setSessionIds(usr.getSessionId().value_or(""));
    SreqUserData().sendInChain(chain, thenEnter(chain, callback));
  } else if (usr.fGuestLocked()) {
    awaitUnlock(chain, showButtons, callback);
  } else {
    showButtons();
  }
}

void Startup::awaitUnlock(const Lifetime& chain, const Callback& showButtons, const OnEntered& callback) {
  CredentialStore& credentials = service<CredentialStore>();
  // X, like Try Again, makes no new guest.
  DlgHooks::inst().askNative(
      fmt::format("{}{}", askUnlock(credentials), kNewGuestGoes), kNewGuest, kTryAgain, chain,
      [chain, showButtons, callback] {
        Usr::inst().standInForLockedGuest();
        makeGuest(chain, showButtons, callback);
      },
      [chain, showButtons, callback, &credentials] {
        // Retries the keyring first, so that begin does not judge by the earlier failure; if the
        // guest is still locked, the player is asked again.
        credentials.retry();
        begin(chain, showButtons, callback);
      });
}

void Startup::enterGame(const Lifetime& chain, const OnEntered& callback) {
  const auto onEntered = [callback](const SretvalEnterGame& answer) { callback(answer.card); };
  // Entering waits for the game info's answer; if the chain ends in between, the second request is
  // not sent.
  SreqGameInfo(Kcard::Purrvana()).sendInChain(chain, [chain, onEntered](const SretvalGameInfo&) {
    SreqEnterGame(Kcard::Purrvana()).sendInChain(chain, onEntered);
  });
}

}  // namespace purr::game
