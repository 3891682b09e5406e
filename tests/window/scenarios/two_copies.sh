#!/usr/bin/env bash
# A second copy on the same data says why it won't start, and the first plays on.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
start_desktop

enter_with_plain_card
expect_refusal 1 "already running" "$program"
finish_plain_card
close_window
