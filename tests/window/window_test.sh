#!/bin/bash
# The real window on an X server of 1280 by 720, with real mouse and key events.
# Usage: window_test.sh ZORVI ECHO_GAME
set -euo pipefail
zorvi=$1 echo_game=$2
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=x11

# Waits until a command succeeds.
await() {
  for _ in {1..600}; do
    "$@" && return
    sleep 0.05
  done
  echo "Never came true: $*" >&2
  cat "$scratch/heard" >&2
  exit 1
}
has_window() { window=$(xdotool search --onlyvisible --name '^Zorvi$'); }
has_size() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1"; }
heard() { [[ $(tail -n 1 "$scratch/heard") == "$1" ]]; }
start() {
  "$@" >"$scratch/heard" &
  game=$!
  await has_window
  xdotool windowfocus --sync "$window"
}
# A request to quit ends the game cleanly.
quit() { kill "$game" && wait "$game"; }

SDL_AUDIODRIVER=dummy start "$echo_game" "$scratch/echo"
await has_size 378x672 # no taller than the screen
xdotool mousemove --window "$window" 189 315 mousedown 1
await heard "down 240 400"
xdotool mousemove --window "$window" 63 630 mouseup 1
await heard "up 80 800"
xdotool click 4
await heard "wheel 1"
xdotool key Escape
await heard "back"

xdotool key space
await heard "asking"
xdotool type --delay 100 "Luna"
xdotool key BackSpace Return
await heard "answer Lun"

xdotool key l
await has_size 672x378
# In a window of another shape the picture lies between bars.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 427 640
xdotool mousemove --window "$window" 100 250 click 1
await heard "up 200 100"
quit

# The game itself, with no sound device, in a folder whose name is not ASCII: it opens and saves.
saves="$scratch/guardería"
SDL_AUDIODRIVER=none start "$zorvi" --saves "$saves"
await compgen -G "$saves/*"
quit
