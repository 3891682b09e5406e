#!/usr/bin/env bash
# What the program says without a window.
source "$(dirname "$0")/../lib/game.sh"

help=$("$program" --help)
expect "--size in the help" grep -q -- '--size WxH' <<<"$help"
version=$("$program" --version)
expect "a version" grep -qE '^purrvana [0-9]+\.[0-9]+\.[0-9]+$' <<<"$version"
expect_refusal 2 "'--fast'" "$program" --fast
expect_refusal 2 "--size needs WxH" "$program" --size 12x
expect "nothing stored so far" test ! -e "$data"

SDL_VIDEODRIVER=x11 expect_refusal 1 "Cannot open the display" "$program"
