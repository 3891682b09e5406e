#!/usr/bin/env bash
# A damaged key to the credential files is set aside, and never the sealed password beside it: the guest plays
# on, and its password is still there to be opened once the key is put back.
source "$(dirname "$0")/../lib/game.sh"
source "$(dirname "$0")/../lib/keyring.sh"
zoom=50

# No keyring answers on this bus, so the password goes to the files.
start_desktop
make_guest
set_account coins 7777
credentials=$data/credentials
sealed=$(compgen -G "$credentials/passwordGuest.*[0-9a-f].sealed")
expect "the guest's password in the files" test -f "$sealed"
cp "$credentials/key" "$work/key"
password_file=$(sha256sum <"$sealed")

cut_by_a_byte() { truncate --size -1 "$credentials/key"; }
link_to_a_copy() {
  cp "$credentials/key" "$credentials/key.copy"
  ln -sf "$credentials/key.copy" "$credentials/key"
}
for damage in cut_by_a_byte link_to_a_copy; do
  "$damage"
  enter_game
  await_bet_selector
  expect "the key set aside ($damage)" test -e "$credentials/key.corrupt" -o -L "$credentials/key.corrupt"
  expect_same "the sealed password ($damage)" "$(sha256sum <"$sealed")" "$password_file"
  expect "no password set aside ($damage)" not compgen -G "$credentials/*.sealed.corrupt*"
  expect_same "the player ($damage)" "$(stored username)" guest1
  close_window
  # Put back by hand, the key opens the password again: a lost account store brings the guest back.
  rm -f "$credentials"/key*
  cp "$work/key" "$credentials/key"
done

rm "$data/usr.json"
enter_game
expect_same "the player after the loss" "$(stored username)" guest1
expect "no new guest" not logged "New user created"
close_window
