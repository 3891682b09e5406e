#!/usr/bin/env bash
# A guest registers, logs out and logs in again, with mouse and keyboard.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
password='Tuna & 9 Lives!'

password_kept_secret() { ! grep -rqF -- "$password" "$log" "$data"; }

# log_in PASSWORD
log_in() {
  open_login whiskers
  click "${login_password_field[@]}"
  xdotool type "$1"
  click "${login_submit_button[@]}"
}

start_desktop
enter_game
await_bet_selector
open_registration
xdotool type hiskersx
xdotool key BackSpace Home w Tab type whiskers@example.com
xdotool key Tab type "$password"
click "${registration_submit_button[@]}"
await_log "New user Registered: whiskers@example.com"
expect_same "the name" "$(account username)" whiskers
expect_same "the balance" "$(account coins)" 7000

log_out

log_in "wrong password"
await_message wrong_password
press_okay
await "the message to go" not shows_message
log_in "$password"
await_bet_selector
expect_same "the player" "$(stored username)" whiskers
close_window
expect "the password neither logged nor stored" password_kept_secret
