#!/usr/bin/env bash
# A guest whose password lies in a collection of the keyring other than the default one is found there, as the
# keyring's own search finds it: with the account store lost, it comes back rather than a new guest.
source "$(dirname "$0")/../lib/game.sh"
source "$(dirname "$0")/../lib/keyring.sh"
zoom=50

start_desktop
start_keyring "$password"
make_guest
set_account coins 7777
expect "the guest's password in the keyring" compgen -G "$data/credentials/passwordGuest.*.keyring.sealed" >/dev/null

# The items stay in the login collection; the default alias points at the empty session collection.
secrets SetAlias default /org/freedesktop/secrets/collection/session >/dev/null
expect "the default alias moved" grep -q "collection/session" <<<"$(secrets ReadAlias default)"
rm "$data/usr.json"
enter_game
await_bet_selector
expect "no new guest" not logged "New user created"
expect_same "the player" "$(stored username)" guest1
expect_same "its balance" "$(account coins)" 7777
close_window
