# shellcheck shell=bash disable=SC2034,SC2154
# A session bus of the scenario's own, unlike the other scenarios, with a real keyring on it.
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>>"$work/keyring.log" &
await "the session bus" test -s "$work/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
password=meow

keyring_answers() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}

# start_keyring [PASSWORD]   Unlocked by the password, else locked, as a daemon started anew is.
start_keyring() {
  if (($#)); then
    gnome-keyring-daemon --foreground --components=secrets --unlock < <(printf %s "$1") &>>"$work/keyring.log" &
  else
    gnome-keyring-daemon --foreground --components=secrets </dev/null &>>"$work/keyring.log" &
  fi
  keyring=$!
  await "the keyring" keyring_answers
}

stop_keyring() {
  kill "$keyring"
  wait "$keyring" 2>/dev/null || true
  await "the keyring to go" not keyring_answers
}

# secrets METHOD ARGUMENT...   Calls the keyring's service.
secrets() {
  gdbus call --session --dest org.freedesktop.secrets --object-path /org/freedesktop/secrets \
    --method "org.freedesktop.Secret.Service.$1" "${@:2}"
}

# message_says NAME TEXT   The message kept as NAME.png reads as the text does: its words of four letters or
# more. Read from a picture, the rest may be garbled.
message_says() {
  local seen letters word
  seen=$(convert "$work/$1.png" -resize 300% -colorspace Gray - | tesseract - - --psm 6 2>/dev/null | tr -s '[:space:]' ' ')
  letters=$(tr -cd '[:alnum:]' <<<"${seen,,}")
  for word in $(grep -oE '[A-Za-z]{4,}' <<<"$2"); do
    [[ $letters == *"${word,,}"* ]] || fail "the message does not say '$word'; it reads: $seen"
  done
}
