#!/usr/bin/env bash
# A damaged file is never overwritten: the game plays on beside it, or names it and stops. Neither a damaged
# account store nor an ended session costs the guest its account.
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

expect_same_guest() {
  expect_same "the player" "$(stored username)" guest1
  expect_same "the accounts" "$(sql "SELECT count(*) FROM accounts")" 1
  expect_same "the balance" "$(account coins)" 7777
}

half() { truncate --size $(($(stat -c %s "$1") / 2)) "$1"; }
noise() { head -c 300 /dev/urandom >"$1"; }
for damage in half noise; do
  "$damage" "$data/usr.json"
  damaged=$(sha256sum <"$data/usr.json")
  enter_game
  expect "the damaged store to be named" logged "it is now $data/usr.json.corrupt"
  expect_same "the store set aside ($damage)" "$(sha256sum <"$data/usr.json.corrupt")" "$damaged"
  expect_same_guest
  close_window
  rm "$data/usr.json.corrupt"
done

# As a backend does once a session has expired.
sql "DELETE FROM sessions"
enter_game
await_message ended_session
press_okay
expect_same "the requests" "$(grep -oE '^\{"msg":[0-9]+' "$log" | tr -d '{"msg:' | xargs)" "8 18 9 1 5"
expect_same_guest
close_window

cut_short() { half "$database"; }
read_only() { chmod 400 "$database"; }
unreadable() { chmod 000 "$database"; }
# Root may read and write anywhere, unless it gives that right up.
as_player=()
((EUID != 0)) || as_player=(setpriv --bounding-set -dac_override,-dac_read_search --inh-caps -dac_override,-dac_read_search)
for damage in noise cut_short read_only unreadable; do
  cp -p "$database" "$work/backend.sqlite"
  "$damage" "$database"
  before=$(checksums)
  expect_refusal 1 "Cannot open the database $database" "${as_player[@]}" "$program"
  expect_same "what is stored ($damage)" "$(checksums)" "$before"
  mv "$work/backend.sqlite" "$database"
done

# A full disk, as far as the game can tell: no file may grow. SQLite may leave its empty side files.
before=$(sha256sum <"$database")
on_full_disk=(bash -c 'trap "" XFSZ; (ulimit -f 0; exec "$0") 2>&1 | cat; exit "${PIPESTATUS[0]}"')
expect_refusal 1 "Cannot open the database $database" "${on_full_disk[@]}" "$program"
expect_same "the database on a full disk" "$(sha256sum <"$database")" "$before"
