#!/usr/bin/env bash
# Without a sound device the game says so once and plays on.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
# This driver finds no device unless it is given a file to write.
export ALSOFT_DRIVERS=wave
start_desktop

enter_with_plain_card
finish_plain_card
expect_same "the number of complaints" "$(grep -c 'Playing without sound' "$log")" 1
close_window
