# shellcheck shell=bash
# A display with a window manager, and eyes and hands on it. Places are those of a 1280x720 window.

# The window's size in per cent of that. Smaller is quicker to draw.
zoom=100

# Several displays run at once; a thread for every core in each would only get in the way.
export LP_NUM_THREADS=2 MAGICK_THREAD_LIMIT=1

start_desktop() {
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/desktop.log" &
  await "the display" test -s "$work/display"
  DISPLAY=:$(<"$work/display")
  export DISPLAY
  jwm -f "$root/tests/window/lib/jwmrc" 2>>"$work/desktop.log" &
  await "the window manager" xdotool get_num_desktops &>/dev/null
}

window() { xdotool search --onlyvisible --name '^Purrvana$' 2>/dev/null; }
window_shows() { window >/dev/null; }

zoomed() { echo $(($1 * zoom / 100)); }

# look X Y WIDTH HEIGHT CONVERT-ARGUMENT...
look() {
  local area
  area=$(zoomed "$3")x$(zoomed "$4")+$(zoomed "$1")+$(zoomed "$2")
  import -silent -window root -crop "$area" miff:- | convert miff:- +repage "${@:5}"
}

picture() { look 0 0 1280 720 "$1"; }

# fingerprint X Y WIDTH HEIGHT   Equal for equal pixels.
fingerprint() { look "$@" -format '%#' info:; }

# colour_at X Y   Prints white, green, red, blue, purple or other.
colour_at() {
  local r g b
  read -r r g b < <(look "$1" "$2" 8 8 -scale '1x1!' -depth 8 rgb:- | od -An -tu1)
  if ((r > 220 && g > 220 && b > 220)); then echo white
  elif ((g > r + 30 && g > b + 30)); then echo green
  elif ((r > g + 80 && r > b + 80)); then echo red
  elif ((b > 150 && g > r + 30)); then echo blue
  elif ((b > g + 40 && r > g)); then echo purple
  else echo other
  fi
}

# shows COLOUR X Y
shows() { [[ $(colour_at "$2" "$3") == "$1" ]]; }

# locate COLOUR   Prints the middle of the pixels that have exactly this colour; fails when they are few.
locate() {
  local width height x y
  IFS='x+' read -r width height x y < <(look 0 0 1280 720 -fill black +opaque "$1" -fill white -opaque "$1" \
    -morphology Erode Square -format '%@\n' info: 2>/dev/null)
  ((width > 0)) && echo $(((x + width / 2) * 100 / zoom)) $(((y + height / 2) * 100 / zoom))
}

move_to() { xdotool mousemove "$(zoomed "$1")" "$(zoomed "$2")"; }
click() { move_to "$@" && xdotool click 1; }

# zigzag X Y WIDTH HEIGHT [PAUSE]   Moves the mouse to and fro over the area, from the top down, resting for
# PAUSE seconds at each point.
zigzag() {
  local moves=() along x y
  for ((y = $2; y <= $2 + $4; y += 24)); do
    for ((along = 0; along <= $3; along += 60)); do
      x=$(((y - $2) % 48 ? $1 + $3 - along : $1 + along))
      moves+=(mousemove $((x * zoom / 100)) $((y * zoom / 100)))
      [[ -z ${5:-} ]] || moves+=(sleep "$5")
    done
  done
  xdotool "${moves[@]}"
}

# rub X Y WIDTH HEIGHT [PAUSE]   The same with the button held.
rub() {
  move_to $(($1 + $3 / 2)) $(($2 + $4 / 2))
  xdotool mousedown 1
  zigzag "$@"
  xdotool mouseup 1
}
