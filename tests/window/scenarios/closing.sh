#!/usr/bin/env bash
# Closing the window ends the game at once with status 0, whatever it is doing, and costs nothing.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
start_desktop

start_game
close_window

start_game
await_log "UILOADER CREATED"
close_window

enter_game
buy_card
card=$(account card)
coins=$(account coins)
move_to 790 460
xdotool mousedown 1
zigzag 730 440 120 0
close_window
xdotool mouseup 1

enter_game
await_card
expect_same "the card" "$(account card)" "$card"
expect_same "the balance" "$(account coins)" "$coins"
close_window
