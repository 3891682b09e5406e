#!/usr/bin/env bash
# A new guest played while the keyring is locked, which then registers, is an account of its own: it is the
# account at the next start once the keyring is unlocked, and the old guest, untouched meanwhile, comes back
# once that account has logged out.
source "$(dirname "$0")/../lib/game.sh"
source "$(dirname "$0")/../lib/keyring.sh"
zoom=50

start_desktop
start_keyring "$password"
make_guest
set_account coins 7777

stop_keyring
start_keyring
head -c 300 /dev/urandom >"$data/usr.json"
start_game
await_message choice
message_says choice "play as a new guest until it is unlocked; a new guest's coins are kept only if you register it."
press_okay
await_log "New user created"
await_bet_selector
expect_same "the stand-in" "$(stored username)" guest2
fill_registration bobcat bobcat@example.com whiskers
click "${registration_submit_button[@]}"
await_log "New user Registered: bobcat@example.com"
sql "UPDATE accounts SET document = json_set(document, '$.coins', 6242) WHERE username = 'bobcat'"
close_window

stop_keyring
start_keyring "$password"
enter_game
await_bet_selector
expect_same "the account once the keyring answers" "$(stored username)" bobcat
expect_same "its balance" "$(account coins)" 6242
expect_same "its guest flag" "$(stored fGuest)" false
expect "the old guest left waiting" not logged "the guest guest1 is kept"
log_out
await_start_buttons
close_window

enter_game
await_bet_selector
expect_same "the player after the logout" "$(stored username)" guest1
expect_same "its balance" "$(sql "SELECT document ->> '$.coins' FROM accounts WHERE username = 'guest1'")" 7777
expect "no new guest" not logged "New user created"
close_window
expect_same "the accounts" "$(sql "SELECT count(*) FROM accounts")" 2
