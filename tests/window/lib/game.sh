# shellcheck shell=bash disable=SC2034
# What a scenario includes: running the game, reading its log and its database, and playing it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/sandbox.sh"
source "$root/tests/window/lib/desktop.sh"

# Places, each on a patch of its button's plain colour.
buy_button=(790 524)
collect_button=(790 650)
register_button=(110 34)
store_button=(604 38)
settings_button=(1240 38)
start_login_button=(220 600)
balance_area=(395 20 170 40)
card_area=(370 100 840 600)
gift_area=(400 240 480 260)
card_sky=(600 170)
table=(1150 600)

## Running

program=$bin/purrvana
log=$work/game.log

# The window's size follows $zoom; the process's id is left in $game.
start_game() {
  local size=()
  ((zoom == 100)) || size=(--size "$(zoomed 1280)x$(zoomed 720)")
  : >"$log"
  "$program" "${size[@]}" 2>>"$log" &
  game=$!
  await "the window" alive_and window_shows
}

alive_and() {
  running "$game" || fail "the game has ended: $(tail -n 1 "$log")"
  "$@"
}

logged() { grep -qF -- "$1" "$log"; }
await_log() { await "'$1' in the log" alive_and logged "$1"; }

enter_game() {
  start_game
  await_log "ADDED SPRITE UI"
}

# Session ids, guests' passwords and the build's keys all look like this.
secret='[0-9a-f]{24}'

expect_clean_log() {
  expect "no secret in the log" not grep -qE "$secret" "$log"
  expect "no error in the log" not logged "Uncaught error"
}

kill_game() {
  pull_plug "$game"
  expect_clean_log
}

# "At once" leaves room for a busy machine, yet is far below a request's time limit of 20 s.
# expect_exit_at_once [STATUS]   The game ends soon, with that status (0 if none is given).
expect_exit_at_once() {
  local status=0
  patience=5 await "the game to end" not running "$game"
  wait "$game" || status=$?
  ((status == ${1:-0})) || fail "the game ended with status $status"
  expect_clean_log
}

close_window() {
  xdotool windowactivate --sync "$(window)" key alt+F4
  expect_exit_at_once
}

# expect_refusal STATUS TEXT COMMAND...   The command ends with that status and one line that holds the text.
# On a display it shows that in a message box first, whose picture is kept as refusal-N.png.
expect_refusal() {
  local said=$work/refusal.log refuser status=0
  timeout "$patience" "${@:3}" >"$said" 2>&1 &
  refuser=$!
  if [[ -n ${DISPLAY:-} ]]; then
    await "a message box" shows_refusal "$refuser"
    picture "$work/refusal-$((++refusals)).png"
    expect_box_names "$2"
    xdotool windowactivate --sync "$(refusal_box)" key Return
  fi
  wait "$refuser" || status=$?
  said=$(<"$said")
  expect_same "the status after '$said'" "$status" "$1"
  [[ $said == *"$2"* && $said != *$'\n'* ]] || fail "expected one line with '$2', not: $said"
}
refusals=0

# expect_box_names TEXT   The message box reads as the text does: its first words of four letters or more,
# and the last part of each path in it, letters and digits alone. Read from a picture, the rest may be garbled.
expect_box_names() {
  local box=$work/box-$refusals.png seen word
  import -window "$(refusal_box)" -resize 300% -colorspace Gray "$box"
  seen=$(tesseract "$box" - 2>/dev/null | tr -s '[:space:]' ' ')
  local -a words
  read -ra words <<<"$(grep -oE '(^| )[A-Za-z]{4,}' <<<"$1" | head -n 3 | xargs)"
  for word in $(grep -oE '/[^ :]+' <<<"$1"); do words+=("$(basename "$word" | sed 's/[.,]$//')"); done
  ((${#words[@]})) || fail "nothing to look for in '$1'"
  # Letters and digits only, as the reading may take a dot for a space.
  local letters
  letters=$(tr -cd '[:alnum:]' <<<"${seen,,}")
  for word in "${words[@]}"; do
    word=$(tr -cd '[:alnum:]' <<<"${word,,}")
    [[ $letters == *"$word"* ]] || fail "the message box does not say '$word'; it reads: $seen"
  done
}

# SDL names its message boxes in a way that xdotool does not read.
refusal_box() { xwininfo -root -tree | awk '/"Purrvana cannot start"/ { print $1; found = 1 } END { exit !found }'; }
shows_refusal() {
  running "$1" || fail "ended without a message box: $(<"$work/refusal.log")"
  refusal_box >/dev/null
}

## The backend's records

database=$data/backend.sqlite
sql() { sqlite3 -cmd '.timeout 5000' "$database" "$1"; }
stored() { jq -r ".$1" "$data/usr.json"; }

# account FIELD   Of the newest account; empty when it has none.
account() { sql "SELECT document ->> '$.$1' FROM accounts ORDER BY id DESC LIMIT 1"; }
account_has() { [[ $(account "$1") == "$2" ]]; }

# set_account FIELD JSON
set_account() { sql "UPDATE accounts SET document = json_set(document, '$.$1', json('$2'))"; }

make_guest() {
  start_game
  await_log "New user created"
  kill_game
}

# deal CATS [BET]   Leaves a card for the next start to carry on with. The middle space comes first.
deal() { set_account card "{\"price\": ${2:-100}, \"cats\": $1, \"bonusSteps\": [[], [], [], [], []]}"; }

checksums() { find "$data" -type f -exec sha256sum {} + | sort; }

## Playing

now_ms() { date +%s%3N; }

# sleep_until MS   Since the epoch.
sleep_until() {
  local left=$(($1 - $(now_ms)))
  if ((left > 0)); then sleep "$((left / 1000)).$(printf %03d $((left % 1000)))"; fi
}

offers_bet() { shows green "${buy_button[@]}" && shows purple "${table[@]}"; }
await_bet_selector() { await "the bet selector" alive_and offers_bet; }
# Where Login shows its blue beside its name when Play shares the row.
start_login_beside_play=(130 600)
await_start_buttons() { await "Login and Register" alive_and shows_start_buttons; }
shows_start_buttons() { shows blue "${start_login_button[@]}" || shows blue "${start_login_beside_play[@]}"; }

# at_rest X Y WIDTH HEIGHT   True when the area looks the same for half a second.
at_rest() {
  local before
  before=$(fingerprint "$@")
  sleep 0.5
  [[ $(fingerprint "$@") == "$before" ]]
}

await_card() {
  await "a card" alive_and shows blue "${card_sky[@]}"
  await "the card to land" at_rest "${card_sky[@]}" 80 40
}

# click_until WHAT X Y COMMAND...   Things that are still sliding in take no click.
click_until() { await "$1" alive_and clicking "${@:2}"; }
clicking() { "${@:3}" || { click "$1" "$2" && sleep 0.2 && "${@:3}"; }; }

buy_card() {
  await_bet_selector
  click_until "the purchase" "${buy_button[@]}" logged '"msg":0,'
  await_card
}

# Rubbing everywhere also picks and uncovers the choices of a bonus game. Leaves the time of the click that
# collected in $collected.
rub_and_collect() {
  logged '"msg":3,' && return
  rub "${card_area[@]}"
  collected=$(now_ms)
  click "${collect_button[@]}"
  sleep 0.3
  logged '"msg":3,'
}

finish_card() {
  patience=150 await "Collect" alive_and rub_and_collect
  await "the card to be paid" account_has card ""
}

enter_with_plain_card() {
  make_guest
  deal '[1, 2, 0, 3, 0]'
  enter_game
  await_card
}

finish_plain_card() {
  finish_card
  expect_same "the balance" "$(account coins)" 5035
  await_bet_selector
}

# A level-up waits to be rubbed, a big win ends by itself.
rub_towards_next_bet() { offers_bet || { rub "${gift_area[@]}" && false; }; }
await_next_bet() { await "the next bet" alive_and rub_towards_next_bet; }

# Leaves a picture of the balance that the HUD has come to rest on, in $balance.
read_balance() {
  await "the balance to settle" at_rest "${balance_area[@]}"
  balance=$(fingerprint "${balance_area[@]}")
}

shows_balance() { [[ $(fingerprint "${balance_area[@]}") == "$1" ]]; }

## The registration form

registration_name_field=(1000 330)
registration_submit_button=(770 535)

open_registration() {
  click_until "the registration form" "${register_button[@]}" shows white "${registration_name_field[@]}"
  click "${registration_name_field[@]}"
}

# fill_registration NAME EMAIL PASSWORD   Opens the form and types into its fields, leaving it to be submitted.
fill_registration() {
  open_registration
  xdotool type "$1"
  xdotool key Tab type "$2"
  xdotool key Tab type "$3"
}

## Logging out and in

log_out_button=(620 498)
login_name_field=(1000 334)
login_password_field=(1000 402)
login_submit_button=(770 480)

log_out() {
  await_bet_selector
  # What a closing form uncovered takes no click at once.
  click_until "the settings" "${settings_button[@]}" not offers_bet
  click_until "the logout" "${log_out_button[@]}" logged '"msg":18,'
}

# open_login NAME   Opens the login form from the start screen and types the name over the one it offers.
open_login() {
  await_start_buttons
  click_until "the login form" "${start_login_button[@]}" shows white "${login_name_field[@]}"
  click "${login_name_field[@]}"
  xdotool key ctrl+a type "$1"
}

## Messages

okay_colour='#32CD32'
shows_message() { locate "$okay_colour" >/dev/null; }

# await_message NAME   Keeps its picture as NAME.png.
await_message() {
  move_to 0 0
  await "a message" alive_and shows_message
  picture "$work/$1.png"
}

press_okay() {
  local x y
  read -r x y < <(locate "$okay_colour")
  click "$x" "$y"
}
