#!/usr/bin/env bash
# A player who keeps clicking gets what they click as soon as it is at rest: a quick series of clicks whose
# first ones met Buy Card still sliding in buys one card, and a rub that begins as the card lands scratches it.
source "$(dirname "$0")/../lib/game.sh"
zoom=50

# click_on_after_collect   Collects a plain card, then clicks Buy Card 12 times, 300 ms apart, from 1.5 s on:
# the first clicks come while the bet selector slides back, and SDL counts each as a repeat of the one before.
click_on_after_collect() {
  deal '[1, 2, 0, 3, 0]'
  enter_game
  await_card
  patience=150 await "Collect" alive_and rub_and_collect
  move_to "${buy_button[@]}"
  for ((i = 0; i < 12; ++i)); do
    sleep_until $((collected + 1500 + 300 * i))
    xdotool click 1
  done
  await "the card" alive_and not account_has card ""
  sleep 1
  expect_same "the cards bought ${SDL_MOUSE_DOUBLE_CLICK_TIME:+with a ${SDL_MOUSE_DOUBLE_CLICK_TIME} ms desktop}" \
    "$(grep -cF '"msg":0,' "$log")" 1
  kill_game
}

# collected_cards   How many cards this run of the game has collected.
collected_cards() { grep -cF '"msg":3,' "$log"; }
# collected_since COUNT
collected_since() { (($(collected_cards) > $1)); }

# rub_landing_card   Buys a card, and rubs all of it slowly from 900 ms after the click on, as it lands.
rub_landing_card() {
  await_bet_selector
  await "the bet selector to rest" at_rest "${buy_button[@]}" 80 40
  local bought
  bought=$(now_ms)
  click "${buy_button[@]}"
  sleep_until $((bought + 900))
  rub "${card_area[@]}" 0.008
}

# Galactic Cat's bonus game stands between a scratched card and Collect.
holds_bonus() { account card | jq -e '.cats | index(9)' >/dev/null; }

# rub_until_paid   Plays out the card in play, bonus games and all.
rub_until_paid() {
  account_has card "" && return
  rub "${card_area[@]}"
  click "${collect_button[@]}"
  sleep 0.3
  account_has card ""
}

start_desktop

# The first card waits for its art.
enter_game
buy_card
finish_card
plain=""
for _ in 1 2 3 4 5; do
  rub_landing_card
  if ! holds_bonus; then
    plain=yes
    break
  fi
  patience=150 await "the card with a bonus game to be paid" alive_and rub_until_paid
done
[[ $plain ]] || fail "five cards in a row held a bonus game, so none was rubbed as it landed"
cards_collected=$(collected_cards)
# A win shows before Collect comes to rest; where it stands, a click scratches no cover.
patience=10 click_until "the card to be collected after one rub" "${collect_button[@]}" \
  collected_since "$cards_collected"
await "the card to be paid" account_has card ""
kill_game

click_on_after_collect
SDL_MOUSE_DOUBLE_CLICK_TIME=700 click_on_after_collect
