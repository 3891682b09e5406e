#!/usr/bin/env bash
# Escape closes the store, the bank and the settings; Enter submits the registration and the login form.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
password='Tuna & 9 Lives!'
bank_button=(1040 38)

# escape_from NAME X Y   Opens a dialog with the button there, and closes it with Escape.
escape_from() {
  click "$2" "$3"
  await "the $1" alive_and not offers_bet
  xdotool key Escape
  await "the $1 to close" alive_and offers_bet
}

start_desktop
enter_game
await_bet_selector
escape_from store "${store_button[@]}"
escape_from bank "${bank_button[@]}"
escape_from settings "${settings_button[@]}"

fill_registration whiskers whiskers@example.com "$password"
xdotool key Return
await_log "New user Registered: whiskers@example.com"

log_out
open_login whiskers
xdotool key Tab type "$password"
xdotool key KP_Enter
await_bet_selector
expect_same "the player" "$(stored username)" whiskers
close_window
