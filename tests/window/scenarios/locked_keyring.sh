#!/usr/bin/env bash
# A guest whose password lies in a locked keyring is never replaced, even with its account file damaged, or
# with the account file and the credentials folder both lost: the game says that the keyring is locked, waits
# while it stays so, and goes on as that guest once it is unlocked. A new guest played meanwhile gives way to
# the old one once the keyring answers, and the player is told that the new guest is not kept; a restart then
# resumes the old guest as any other.
source "$(dirname "$0")/../lib/game.sh"
source "$(dirname "$0")/../lib/keyring.sh"
zoom=50

# Escape presses the message's X, which tries again as its Try Again does; the green button makes a new guest.
try_again() { xdotool key Escape; }

locked_text="Your keyring is locked, so the game cannot open your guest account. Unlock it and press Try Again,"
locked_text+=" or play as a new guest until it is unlocked; a new guest's coins are kept only if you register it."

start_desktop
start_keyring "$password"
make_guest
set_account coins 7777
expect "the guest's password in the keyring" compgen -G "$data/credentials/passwordGuest.*.keyring.sealed" >/dev/null
credentials=$(cd "$data/credentials" && ls)

stop_keyring
start_keyring
head -c 300 /dev/urandom >"$data/usr.json"
start_game
await_message locked
message_says locked "$locked_text"
expect "the locked keyring in the log" logged "Cannot read the credential"
try_again
sleep 2
await_message still_locked
message_says still_locked "$locked_text"
expect "no new guest" not logged "New user created"
expect_same "the accounts" "$(sql "SELECT count(*) FROM accounts")" 1
expect_same "the credentials" "$(cd "$data/credentials" && ls)" "$credentials"

stop_keyring
start_keyring "$password"
try_again
await_log "ADDED SPRITE UI"
await_bet_selector
expect_same "the player" "$(stored username)" guest1
expect_same "the balance" "$(account coins)" 7777
expect "no new guest" not logged "New user created"
close_window

rm -r "$data/usr.json" "$data/credentials"
enter_game
expect_same "the player after the loss" "$(stored username)" guest1
expect "no new guest after the loss" not logged "New user created"
close_window

# Both lost while the keyring is locked: nothing on disk says that there is a guest, but the keyring does.
stop_keyring
start_keyring
rm -r "$data/usr.json" "$data/credentials"
start_game
await_message lost_and_locked
message_says lost_and_locked "$locked_text"
expect "no new guest while both are lost" not logged "New user created"
press_okay
await_log "New user created"
await_bet_selector
expect_same "the new guest" "$(stored username)" guest2
close_window
start_game
await_log "ADDED SPRITE UI"
expect_same "the new guest at the next start" "$(stored username)" guest2
close_window

stop_keyring
start_keyring "$password"
enter_game
sleep 2
picture "$work/comeback.png"
message_says comeback "Your guest account is back. The guest that you played meanwhile is not kept"
expect_same "the player once the keyring answers" "$(stored username)" guest1
expect_same "its balance" "$(sql "SELECT document ->> '$.coins' FROM accounts WHERE username = 'guest1'")" 7777
close_window

enter_game
await_bet_selector
expect_same "the player after its comeback" "$(stored username)" guest1
expect_same "the stand-in mark" "$(jq 'has("fStandsInForGuest")' "$data/usr.json")" false
expect "no second comeback" not logged "the guest guest1 is kept"
expect "its session resumed" logged '"msg":8,'
expect "no login again" not logged '"msg":9,'
close_window
