#!/usr/bin/env bash
# A new player plays whatever card is dealt. After a kill, the same account and balance are back.
source "$(dirname "$0")/../lib/game.sh"
start_desktop

enter_game
await_bet_selector
player=$(stored username)
expect "a session id that the check for secrets would notice" grep -qE "$secret" <(stored sessionID)
read_balance
first_balance=$balance

buy_card
bet=$(account card.price)
expect_same "the balance after buying" "$(account coins)" $((5000 - bet))
finish_card
await_next_bet
coins=$(account coins)
expect_same "the cards collected" "$(account cardsCollected)" 1
expect_same "the balance after collecting" "$coins" $((5000 - bet + $(account coinsWon)))
read_balance
((coins == 5000)) || expect "the balance shown to change" test "$balance" != "$first_balance"
kill_game

enter_game
await_bet_selector
expect "the same player" logged "LOADING USER: $player "
expect_same "the number of accounts" "$(sql 'SELECT count(*) FROM accounts')" 1
expect_same "the balance" "$(account coins)" "$coins"
await "the same balance on screen" shows_balance "$balance"
close_window
