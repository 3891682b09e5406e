#!/usr/bin/env bash
# A button that is still sliding into place takes no click, not even where its grown touch area reaches:
# a click where Collect was, while the bet selector slides back, buys nothing.
source "$(dirname "$0")/../lib/game.sh"
zoom=50

start_desktop
make_guest
for after in 1400 1500 1600; do
  deal '[1, 2, 0, 3, 0]'
  enter_game
  await_card
  patience=150 await "Collect" alive_and rub_and_collect
  sleep_until $((collected + after))
  click "${collect_button[@]}"
  sleep 1.5
  expect "no card bought by a click $after ms after Collect" not logged '"msg":0,'
  expect "no card open" account_has card ""
  kill_game
done
