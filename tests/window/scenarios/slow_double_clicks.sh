#!/usr/bin/env bash
# A slow double-click on a form's button acts on nothing that the closing form uncovered: not before the
# desktop's double-click time has passed, and never before half a second.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
password='Tuna & 9 Lives!'

# register_with_double_click NAME GAP   Submits the registration form with two clicks GAP ms apart.
# What the form covered is Buy Card.
register_with_double_click() {
  fill_registration "$1" "$1@example.com" "$password"
  move_to "${registration_submit_button[@]}"
  xdotool click --repeat 2 --delay "$2" 1
  await_log "New user Registered: $1@example.com"
  sleep 2
}

# new_guest   Enters the game as a guest of its own.
new_guest() {
  rm -f "$data/usr.json"
  enter_game
  await_bet_selector
}

start_desktop
new_guest
register_with_double_click whiskers 450
expect "no card bought by the click 450 ms later" not logged '"msg":0,'
expect_same "the balance" "$(account coins)" 7000
kill_game

SDL_MOUSE_DOUBLE_CLICK_TIME=700 new_guest
register_with_double_click mittens 550
expect "no card bought by the click 550 ms later, on a slow desktop" not logged '"msg":0,'
expect_same "the balance" "$(account coins)" 7000
kill_game

# After that the click is a press of its own. The wait counts from the form's closing, which follows the
# server's answer, so this click comes well after it.
new_guest
register_with_double_click tabby 800
await_log '"msg":0,'
