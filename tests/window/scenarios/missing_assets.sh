#!/usr/bin/env bash
# Without its art the game says so and ends; the account is still there when the art is back.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
start_desktop
make_guest

mkdir -p "$work/moved/release"
cp "$program" "$work/moved/release"
program=$work/moved/release/purrvana
expect_refusal 1 "There is no asset folder $work/moved/assets" "$program"

mkdir "$work/moved/assets"
start_game
await_message empty_asset_folder
press_okay
expect_exit_at_once 1

program=$bin/purrvana
enter_game
expect_same "the player" "$(stored username)" guest1
close_window
