#!/usr/bin/env bash
# Another user's program crowds the game's own backend with 20,000 connections, opened again as each ends,
# from before the game starts; the game loads, buys and collects three cards, each call under 250 ms, and
# grows by less than 50 MB. The backend listens on a socket file that only the player can open, so the crowd
# holds none of them. Run as root, the crowd runs as the user nobody; as anyone else there is no other user
# to run it as, and the scenario says so and is skipped.
source "$(dirname "$0")/../lib/game.sh"
zoom=50

# A data folder that every user can walk to, so that only the game's own rights keep the crowd out.
XDG_DATA_HOME=$(mktemp -d /tmp/purrvana-crowd.XXXXXX)
chmod 755 "$XDG_DATA_HOME"
export XDG_DATA_HOME
data=$XDG_DATA_HOME/purrvana
database=$data/backend.sqlite
socket_file=$data/backend.socket
trap 'end_processes; rm -rf "$XDG_DATA_HOME"' EXIT
stamped=$work/stamped.log
start_desktop

crowd=""
if ((EUID == 0)); then
  echo "Crowding $socket_file with 20,000 connections as the user nobody"
  mkdir -p "$data"
  chmod 755 "$data"
  setpriv --reuid=nobody --regid=nogroup --clear-groups /usr/bin/python3 - "$socket_file" 20000 \
    <"$root/tests/window/lib/crowd.py" >"$work/crowd.json" 2>"$work/crowd.log" &
  crowd=$!
else
  # Played uncrowded it would hold nothing of what it is for, so it is reported as skipped, not passed.
  echo "Not run as root: there is no other user to crowd the backend as"
  exit 77
fi

# The log as it comes, and beside it each line with the time it came, in seconds.
stamp() {
  while IFS= read -r line; do
    printf '%s %s\n' "$EPOCHREALTIME" "$line" >>"$stamped"
    printf '%s\n' "$line" >>"$log"
  done
}
: >"$log"
"$program" --size 640x360 2> >(stamp) &
game=$!
await "the window" alive_and window_shows
await_log "ADDED SPRITE UI"
await_bet_selector
expect "no port of the game's own" not grep -q "pid=$game," <(ss -Hltunp)
expect_same "the socket file's rights" "$(stat -c %a "$socket_file")" 600
# Left open to all, as a player may have made it: then the socket file's own rights are all that hold.
expect_same "the data folder's rights" "$(stat -c %a "$data")" 755
rss() { awk '/^VmRSS/ {print $2}' "/proc/$game/status"; }
first_rss=$(rss)
calls_before=$(grep -c '"msg":' "$log" || true)

# logged_times TEXT N   The text is in the log at least N times.
logged_times() { (($(grep -cF -- "$1" "$log") >= $2)); }
collected() {
  logged_times '"msg":3,' "$1" && return
  rub "${card_area[@]}"
  click "${collect_button[@]}"
  sleep 0.3
  logged_times '"msg":3,' "$1"
}
# A press soon after the last one counts as its double click, which buys nothing: each waits a second.
bought() {
  logged_times '"msg":0,' "$1" && return
  sleep 1
  click "${buy_button[@]}"
  sleep 0.3
  logged_times '"msg":0,' "$1"
}
for card in 1 2 3; do
  # No level-up between the cards, whose dialog only draws the play out.
  set_account experience 0
  await_bet_selector
  await "purchase $card" alive_and bought "$card"
  await_card
  patience=150 await "collection $card" alive_and collected "$card"
  await "card $card to be paid" account_has card ""
  patience=150 await_next_bet
done
grown=$((($(rss) - first_rss) / 1024))
echo "The game grew by $grown MB over three cards"
((grown < 50)) || fail "the game grew by $grown MB"

# Each call from its request to its answer, in the order they were sent.
times=$(awk -v skip="$calls_before" '
  / \{"msg":/ { if (++sent > skip) queue[++queued] = $1 }
  /Backend call \/code\// { if (++ended > skip) { status = $NF; printf "%d %s\n", ($1 - queue[++done]) * 1000, status } }
' "$stamped")
echo "Calls in ms and status: $(tr '\n' ' ' <<<"$times")"
expect "three purchases and three collections" test "$(grep -c '"msg":0,' "$log")" -ge 3
while read -r ms status; do
  expect_same "each call's status" "$status" 200
  ((ms < 250)) || fail "a call took $ms ms"
done <<<"$times"

if [[ -n $crowd ]]; then
  kill -TERM "$crowd"
  wait "$crowd" || true
  echo "The crowd: $(<"$work/crowd.json")"
  expect_same "connections that the crowd held" "$(jq .held_at_most "$work/crowd.json")" 0
  expect "the crowd to have been refused by the socket file's rights" \
    test "$(jq '.refused.EACCES // 0' "$work/crowd.json")" -ge 20000
fi
close_window
