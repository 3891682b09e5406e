#!/usr/bin/env bash
# A button that is still sliding into place takes no click, not even where its grown touch area reaches:
# a click where Collect was, while the bet selector slides back, buys nothing.
source "$(dirname "$0")/../lib/game.sh"
zoom=50

now_ms() { date +%s%3N; }

# sleep_until MS   Since the epoch.
sleep_until() {
  local left=$(($1 - $(now_ms)))
  if ((left > 0)); then sleep "$((left / 1000)).$(printf %03d $((left % 1000)))"; fi
}

# rub_and_collect_noting_when   Leaves the time of the click that collected in $collected.
rub_and_collect_noting_when() {
  logged '"msg":3,' && return
  rub "${card_area[@]}"
  collected=$(now_ms)
  click "${collect_button[@]}"
  sleep 0.3
  logged '"msg":3,'
}

start_desktop
make_guest
for after in 1400 1500 1600; do
  deal '[1, 2, 0, 3, 0]'
  enter_game
  await_card
  patience=150 await "Collect" alive_and rub_and_collect_noting_when
  sleep_until $((collected + after))
  click "${collect_button[@]}"
  sleep 1.5
  expect "no card bought by a click $after ms after Collect" not logged '"msg":0,'
  expect "no card open" account_has card ""
  kill_game
done
