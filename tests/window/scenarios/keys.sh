#!/usr/bin/env bash
# Escape closes the store, the bank and the settings; Enter submits the registration and the login form.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
password='Tuna & 9 Lives!'
field_x=1000
bank_button=(1040 38)
log_out_button=(620 450)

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

click "${register_button[@]}"
await "the registration form" shows white "$field_x" 330
click "$field_x" 330
xdotool type whiskers
xdotool key Tab type whiskers@example.com
xdotool key Tab type "$password"
xdotool key Return
await_log "New user Registered: whiskers@example.com"

await_bet_selector
click "${settings_button[@]}"
click_until "the logout" "${log_out_button[@]}" logged '"msg":18,'
await_start_buttons
click "${start_login_button[@]}"
await "the login form" shows white "$field_x" 334
click "$field_x" 334
xdotool key ctrl+a type whiskers
xdotool key Tab type "$password"
xdotool key KP_Enter
await_bet_selector
expect_same "the player" "$(stored username)" whiskers
close_window
