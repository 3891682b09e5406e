#!/usr/bin/env bash
# A game that could not keep the account refuses to start, and leaves what is stored alone.
source "$(dirname "$0")/../lib/game.sh"
zoom=50
start_desktop
make_guest
before=$(checksums)

# Root may write anywhere, unless it gives that right up.
as_player=()
((EUID != 0)) || as_player=(setpriv --bounding-set -dac_override --inh-caps -dac_override)
chmod u-w "$data"
trap 'chmod u+w "$data"; end_processes' EXIT
expect_refusal 1 "Cannot write to the data folder $data" "${as_player[@]}" "$program"
expect_same "what is stored" "$(checksums)" "$before"

touch "$work/file"
XDG_DATA_HOME=$work/file expect_refusal 1 "Cannot write to the data folder $work/file/purrvana" "$program"
