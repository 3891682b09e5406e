#!/usr/bin/env bash
# A hosted backend is down at the start, dies mid-card, and hangs. The guest and the card outlast it all.
source "$(dirname "$0")/../lib/game.sh"
source "$root/tests/window/lib/hosted.sh"
zoom=50
start_desktop
start_asset_host
start_backend

enter_with_plain_card
pull_plug "$backend"
await "Collect" alive_and rub_and_collect
await_message died_mid_card
press_okay
await "the message to go" not shows_message
await_start_buttons
close_window

start_game
await_message down_at_start
close_window

start_backend
enter_game
await_card
kill -STOP "$backend"
await "Collect" alive_and rub_and_collect
close_window
pull_plug "$backend"

start_backend
kill -STOP "$asset_host"
start_game
close_window
kill -CONT "$asset_host"

enter_game
await_card
finish_plain_card
expect_same "the player" "$(stored username)" guest1
close_window
