# shellcheck shell=bash disable=SC2034,SC2154
# The game built for other hosts, and those hosts. The ports are the ones in ../CMakeLists.txt.

program=$bin/purrvana-hosted
database=$work/backend/backend.sqlite

# The ports are fixed, so their users take turns.
exec 9</tmp
flock 9

# serve NAME PORT [ARGUMENT...]
serve() {
  : >"$work/$1.log"
  mkdir -p "$work/$1"
  "$bin/purrvana-server" --data "$work/$1" --port "$2" --assets "$root/build/assets" "${@:3}" >>"$work/$1.log" 2>&1 &
  await "the $1" grep -q Serving "$work/$1.log"
}

# start_backend [ARGUMENT...]
start_backend() {
  serve backend 18471 "$@"
  backend=$!
}

start_asset_host() {
  serve asset-host 18472
  asset_host=$!
}
