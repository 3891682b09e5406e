#!/usr/bin/env bash
# A guest whose password lies in a locked keyring is never replaced, even with its account file damaged, or
# with the account file and the credentials folder both lost: the game says that the keyring is locked, waits
# while it stays so, and goes on as that guest once it is unlocked. A new guest played meanwhile gives way to
# the old one once the keyring answers.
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

# message_says NAME TEXT   The message kept as NAME.png reads as the text does: its words of four letters or
# more. Read from a picture, the rest may be garbled.
message_says() {
  local seen letters word
  seen=$(convert "$work/$1.png" -resize 300% -colorspace Gray - | tesseract - - 2>/dev/null | tr -s '[:space:]' ' ')
  letters=$(tr -cd '[:alnum:]' <<<"${seen,,}")
  for word in $(grep -oE '[A-Za-z]{4,}' <<<"$2"); do
    [[ $letters == *"${word,,}"* ]] || fail "the message does not say '$word'; it reads: $seen"
  done
}

# Escape presses the message's X, which tries again as its Try Again does; the green button makes a new guest.
try_again() { xdotool key Escape; }

locked_text="Your keyring is locked, so the game cannot open your guest account. Unlock the keyring and press"
locked_text+=" Try Again, or play as a new guest"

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
await_bet_selector
expect_same "the player once the keyring answers" "$(stored username)" guest1
expect_same "its balance" "$(sql "SELECT document ->> '$.coins' FROM accounts WHERE username = 'guest1'")" 7777
close_window
