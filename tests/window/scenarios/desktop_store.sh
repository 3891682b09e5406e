#!/usr/bin/env bash
# On the desktop a coin bag's price says that bags cannot be bought here: no coins fly and the balance stays.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
first_price=(356 344)

start_desktop
enter_game
await_bet_selector
read_balance
click "${store_button[@]}"
await "the store" alive_and not offers_bet
click_until "the message" "${first_price[@]}" shows_message
await_message no_store
for second in 1 2 3; do
  expect "the same balance on screen after $second s" shows_balance "$balance"
  sleep 1
done
expect_same "the balance" "$(account coins)" 5000
press_okay
await "the message to go" not shows_message
await_bet_selector
expect "the same balance on screen" shows_balance "$balance"
close_window
