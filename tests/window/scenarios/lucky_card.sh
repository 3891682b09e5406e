#!/usr/bin/env bash
# One card with a bonus game, a big win and a level-up: the HUD ends on the balance that a restart shows.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
start_desktop
make_guest
deal '[10, 9, 0, 1, 0]'
set_account 'card.bonusSteps[1]' '[{"choices": [400, 400, 400, 400, 400], "pick": -1}]'
set_account experience 450

enter_game
await_card
finish_card
await "the level-up" alive_and not shows blue "${register_button[@]}"
await_next_bet
read_balance
expect_same "the balance" "$(account coins)" $((5000 + 2000 + 400 + 5 + 500))
close_window

enter_game
await "the same balance on screen" shows_balance "$balance"
close_window
