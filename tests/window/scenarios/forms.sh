#!/usr/bin/env bash
# A guest registers, logs out and logs in again, with mouse and keyboard.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
password='Tuna & 9 Lives!'
field_x=1000
log_out_button=(620 498)

password_kept_secret() { ! grep -rqF -- "$password" "$log" "$data"; }

# log_in PASSWORD
log_in() {
  await_start_buttons
  click "${start_login_button[@]}"
  await "the login form" shows white "$field_x" 334
  click "$field_x" 334
  xdotool key ctrl+a type whiskers
  click "$field_x" 402
  xdotool type "$1"
  click 770 480
}

start_desktop
enter_game
await_bet_selector
click "${register_button[@]}"
await "the registration form" shows white "$field_x" 330
click "$field_x" 330
xdotool type hiskersx
xdotool key BackSpace Home w Tab type whiskers@example.com
xdotool key Tab type "$password"
click 770 535
await_log "New user Registered: whiskers@example.com"
expect_same "the name" "$(account username)" whiskers
expect_same "the balance" "$(account coins)" 7000

await_bet_selector
click "${settings_button[@]}"
click_until "the logout" "${log_out_button[@]}" logged '"msg":18,'

log_in "wrong password"
await_message wrong_password
press_okay
await "the message to go" not shows_message
log_in "$password"
await_bet_selector
expect_same "the player" "$(stored username)" whiskers
close_window
expect "the password neither logged nor stored" password_kept_secret
