#!/usr/bin/env bash
# A guest whose password lies in a locked keyring is never replaced, even with its account file damaged: the
# game says that the keyring is locked, waits while it stays so, and goes on as that guest once it is unlocked.
# Nor is it replaced when the account file and the credentials folder are both lost.
source "$(dirname "$0")/../lib/game.sh"
zoom=50

# Unlike the other scenarios, a session bus of its own, with a real keyring on it.
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>>"$work/keyring.log" &
await "the session bus" test -s "$work/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
password=meow

keyring_answers() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}

# start_keyring [PASSWORD]   Unlocked by the password, else locked, as a daemon started anew is.
start_keyring() {
  if (($#)); then
    gnome-keyring-daemon --foreground --components=secrets --unlock < <(printf %s "$1") &>>"$work/keyring.log" &
  else
    gnome-keyring-daemon --foreground --components=secrets </dev/null &>>"$work/keyring.log" &
  fi
  keyring=$!
  await "the keyring" keyring_answers
}

stop_keyring() {
  kill "$keyring"
  wait "$keyring" 2>/dev/null || true
  await "the keyring to go" not keyring_answers
}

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
expect "the locked keyring in the log" logged "Cannot read the credential"
press_okay
sleep 2
await_message still_locked
expect "no new guest" not logged "New user created"
expect_same "the accounts" "$(sql "SELECT count(*) FROM accounts")" 1
expect_same "the credentials" "$(cd "$data/credentials" && ls)" "$credentials"

stop_keyring
start_keyring "$password"
press_okay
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
