#!/usr/bin/env bash
# A guest whose password lies in a collection of the keyring other than the default one is found there, as the
# keyring's own search finds it: with the account store lost, it comes back rather than a new guest. A copy of
# an item in a locked collection is never left behind with an old secret: what is written then goes to the files.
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

# An older pointer in both collections, to a password that is gone, and then the login one locked: the pointer of
# the new guest goes to the files, which outrank the keyring, rather than leave the locked copy to come back.
for collection in login session; do
  "$bin/keyring-copy" "/org/freedesktop/secrets/collection/$collection" "$data" guest '{"item":"passwordGuest.0","username":"guest0"}'
done
secrets Lock "['/org/freedesktop/secrets/collection/login']" >/dev/null
expect "a locked copy" grep -qE "\\], \\[objectpath '/org/freedesktop/secrets/collection/login/" <<<"$(secrets SearchItems "{'purrvana-item': 'guest'}")"
rm "$data/usr.json"
enter_game
await_bet_selector
expect_same "the new guest" "$(stored username)" guest2
expect "its pointer in the files" test -f "$data/credentials/guest.sealed"
close_window
rm "$data/usr.json"
enter_game
await_bet_selector
expect_same "the guest at the next start" "$(stored username)" guest2
close_window
