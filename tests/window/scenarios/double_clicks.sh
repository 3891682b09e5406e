#!/usr/bin/env bash
# The second click of a double-click acts on nothing that the first one uncovered or brought up.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
cannon=(800 400)

# double_click X Y
double_click() { move_to "$@" && xdotool click --repeat 2 --delay 150 1; }

# rub_and_double_click_collect   Tries again while Collect is still sliding in.
rub_and_double_click_collect() {
  logged '"msg":3,' && return
  rub "${card_area[@]}"
  double_click "${collect_button[@]}"
  sleep 0.5
  logged '"msg":3,'
}

start_desktop
enter_game
await_bet_selector

# What the form covered is Buy Card.
fill_registration whiskers whiskers@example.com 'Tuna & 9 Lives!'
double_click "${registration_submit_button[@]}"
await_log "New user Registered: whiskers@example.com"
sleep 2
expect "no card bought" not logged '"msg":0,'
expect_same "the balance" "$(account coins)" 7000
await_bet_selector
kill_game

# The big-win show covers Collect at once.
deal '[10, 0, 0, 0, 0]'
enter_game
await_card
patience=150 await "Collect" alive_and rub_and_double_click_collect
for second in 1 2 3; do
  sleep 1
  expect "the big-win show's cannon after $second s" shows purple "${cannon[@]}"
  expect "no bet selector yet after $second s" not offers_bet
done
picture "$work/big_win.png"
close_window
