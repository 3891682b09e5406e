#!/usr/bin/env bash
# What the player set in the gear is kept however the game ends: the window closed with the dialog still open,
# the process told to end, or killed.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
mute_music_box=(202 192)
mute_sound_box=(202 256)

setting() { jq -r ".settings.$1" "$data/settings.json" 2>/dev/null; }

# tick BOX   Opens the gear and ticks the box, leaving the dialog open.
tick() {
  await_bet_selector
  click "${settings_button[@]}"
  sleep 1
  click "$@"
  sleep 0.5
}

start_desktop
enter_game
tick "${mute_music_box[@]}"
close_window
expect_same "Mute Music after the window was closed" "$(setting fMuteMusic)" true

enter_game
tick "${mute_sound_box[@]}"
kill -TERM "$game"
expect_exit_at_once
expect_same "Mute Sound after the game was told to end" "$(setting fMuteSound)" true
expect_same "Mute Music the run after" "$(setting fMuteMusic)" true

enter_game
tick "${mute_music_box[@]}"
kill_game
expect_same "Mute Music after a kill" "$(setting fMuteMusic)" false
expect "no draft left" not compgen -G "$data/settings.json.*"
