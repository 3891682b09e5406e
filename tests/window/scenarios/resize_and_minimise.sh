#!/usr/bin/env bash
# The window changes size and is minimised while the button is down; the card can still be finished.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
start_desktop
enter_with_plain_card
id=$(window)
middle_space=(700 380 180 150)
covered=$(fingerprint "${middle_space[@]}")
is_scratched() { [[ $(fingerprint "${middle_space[@]}") != "$covered" ]]; }

move_to 790 460
xdotool mousedown 1
zigzag 730 440 120 0
await "a scratch" is_scratched

# Wider than the stage, which must keep its shape at the top left.
xdotool windowsize "$id" 1200 540
zoom=75
await "the stage to grow" shows blue "${register_button[@]}"
await_card
zigzag 730 470 120 0

xdotool windowminimize "$id"
await "the window to go" not window_shows
xdotool mouseup 1 windowactivate "$id"
await_card

finish_plain_card
close_window
