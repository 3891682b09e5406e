# shellcheck shell=bash
# A scenario's own folder, and its processes, none of which outlives it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
bin=$root/build/release
work=$root/build/window/$(basename "$0" .sh)
rm -rf "$work"
mkdir -p "$work"

export HOME=$work XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
# Neither the desktop's keyring nor its loudspeakers.
export DBUS_SESSION_BUS_ADDRESS=disabled: ALSOFT_DRIVERS=null
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
data=$XDG_DATA_HOME/purrvana

# Only a failure waits this long.
patience=60

fail() {
  echo "FAILED: $*" >&2
  [[ -z ${DISPLAY:-} ]] || picture "$work/failure.png"
  exit 1
}

# expect WHAT COMMAND...
expect() { "${@:2}" || fail "expected $1"; }

# expect_same WHAT ACTUAL WANTED
expect_same() { [[ $2 == "$3" ]] || fail "$1 is '$2', not '$3'"; }

# await WHAT COMMAND...   Repeats the command until it succeeds.
await() {
  local deadline=$((SECONDS + patience))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "waited $patience s for $1"
    sleep 0.1
  done
}

not() { ! "$@"; }
running() { kill -0 "$1" 2>/dev/null; }

# Ends a process as a power cut would.
pull_plug() {
  kill -KILL "$1"
  wait "$1" 2>/dev/null || true
}

end_processes() {
  local pid
  # The newest first, so that nothing loses its display.
  for pid in $(jobs -p | tac); do
    kill -CONT "$pid" || continue
    kill "$pid" || continue
    timeout 5 tail --pid "$pid" -s 0.05 -f /dev/null || kill -KILL "$pid" || true
  done 2>/dev/null
  wait
}
trap end_processes EXIT
trap 'exit 130' INT TERM
