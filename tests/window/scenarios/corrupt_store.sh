#!/usr/bin/env bash
# A damaged file is never overwritten: the game plays on beside it, or names it and stops.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
start_desktop
make_guest
set_account coins 7777

echo 'not JSON' >"$data/settings.json"
enter_game
expect "the damaged settings to be kept" grep -q 'not JSON' "$data/settings.json.corrupt"
expect_same "the player" "$(stored username)" guest1
close_window

truncate --size -2 "$data/usr.json"
damaged=$(<"$data/usr.json")
enter_game
expect "the damaged store to be named" logged "it is now $data/usr.json.corrupt"
expect_same "the store set aside" "$(<"$data/usr.json.corrupt")" "$damaged"
expect_same "the earlier balance" "$(sql "SELECT document ->> 'coins' FROM accounts WHERE id = 1")" 7777
close_window

head -c 4096 /dev/urandom | dd of="$database" conv=notrunc status=none
before=$(checksums)
expect_refusal 1 "Cannot open the database $database" "$program"
expect_same "what is stored" "$(checksums)" "$before"
