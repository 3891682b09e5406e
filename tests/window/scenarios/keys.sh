#!/usr/bin/env bash
# Escape closes the store, the bank and the settings, and leaves no wait for the next click; Enter submits the
# registration and the login form, and presses a message's Okay. Keys go to no field that a message covers.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
password='Tuna & 9 Lives!'
bank_button=(1040 38)

# escape_from NAME X Y   Opens a dialog with the button there, and closes it with Escape.
escape_from() {
  click_until "the $1" "$2" "$3" not offers_bet
  xdotool key Escape
  await "the $1 to close" alive_and offers_bet
}

start_desktop
enter_game
await_bet_selector
escape_from store "${store_button[@]}"
escape_from bank "${bank_button[@]}"
escape_from settings "${settings_button[@]}"

# Under the message, the password is too short by three.
fill_registration whiskers whiskers@example.com abc
xdotool key Return
await_message short_password
xdotool key Tab type XYZ
xdotool key Tab type QQ
xdotool key Escape
await "the message to close" alive_and not shows_message
xdotool key Return
await_message short_password_again
sleep 1
expect "no registration" not logged '"msg":7,'
xdotool key Escape
await "the message to close" alive_and not shows_message
xdotool key Escape
await_bet_selector

# Enter closes the message, and sends the form no second time.
fill_registration whiskers whiskers@example.com abc
xdotool key Return
await_message short_password_enter
xdotool key Return
await "Enter to close the message" alive_and not shows_message
sleep 1
expect "no message again" not shows_message
expect "no registration" not logged '"msg":7,'
xdotool key Escape
await_bet_selector

fill_registration whiskers whiskers@example.com "$password"
xdotool key Return
await_log "New user Registered: whiskers@example.com"

log_out
open_login whiskers
xdotool key Tab type "$password"
xdotool key KP_Enter
await_bet_selector
expect_same "the player" "$(stored username)" whiskers

# What Escape uncovers takes a click at once.
click_until "the settings" "${settings_button[@]}" not offers_bet
xdotool key Escape
sleep 0.25
click "${buy_button[@]}"
patience=3 await "a card bought by a click 250 ms after Escape" alive_and logged '"msg":0,'
close_window
