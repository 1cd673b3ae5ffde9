#!/bin/bash
# The game in its window on an X server of 1280 by 720: real mouse and key events in, saved files out.
# Usage: window_test.sh ZORVI
set -euo pipefail
zorvi=$1
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=x11
saves="$scratch/guardería"

fail() {
  echo "$*" >&2
  cat "$scratch/said" >&2
  exit 1
}
# Whether a command succeeds within so many tenths of a second.
within() {
  local tenths=$1
  shift
  until "$@"; do
    ((tenths-- > 0)) || return 1
    sleep 0.1
  done
}
await() { within 600 "$@" || fail "Never came true: $*"; }
# Repeats an action until a command succeeds, since there is no seeing when a room is ready for it.
insist() {
  local action=$1
  shift
  for _ in {1..40}; do
    $action
    within 30 "$@" && return
  done
  fail "\"$action\" never led to: $*"
}

has_window() { window=$(xdotool search --onlyvisible --name '^Zorvi$'); }
has_size() { [[ $(xdotool getwindowgeometry "$window") == *"Geometry: $1" ]]; }
saved() { grep -qs "$2" "$saves/$1"; }
start() {
  "$zorvi" --saves "$saves" "$@" 2>"$scratch/said" &
  game=$!
  await has_window
  xdotool windowfocus --sync "$window"
}
# A request to quit ends the game cleanly.
quit() { kill "$game" && wait "$game"; }

# Clicks a point of the upright picture, which is as tall as the window and lies in its middle.
click() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 240) * HEIGHT / 854)) $(($2 * HEIGHT / 854)) \
    click 1 sleep 0.3
}
# From the bedroom through the shop's panels to an apple. A click that comes before its panel has settled is
# lost, and then no apple is bought: the back key leads to the bedroom for the next try.
buy_apple() {
  xdotool key Escape sleep 0.5
  for point in 390,780 240,510 125,390 125,265; do # the shop, food, fruit, an apple
    click "${point%,*}" "${point#*,}"
    sleep 1
  done
}
rename() {
  xdotool key Escape sleep 0.3
  click 240 240
  xdotool type "Luna"
  xdotool key BackSpace Return
}
open_forest() {
  click 90 780
  click 150 206
}
# Clicks a point of the landscape picture, which lies between bars in the window's middle.
click_landscape() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if ((WIDTH * 480 <= HEIGHT * 854)); then
    xdotool mousemove --window "$window" $(($1 * WIDTH / 854)) $(((HEIGHT - 480 * WIDTH / 854) / 2 + $2 * WIDTH / 854))
  else
    xdotool mousemove --window "$window" $(((WIDTH - 854 * HEIGHT / 480) / 2 + $1 * HEIGHT / 480)) $(($2 * HEIGHT / 480))
  fi
  xdotool click 1 sleep 1
}
# Whether a button's red mark shows about a point of the landscape picture, in any of the frames of a second.
mark_at() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  /usr/bin/python3 - "$X" "$Y" "$WIDTH" "$HEIGHT" "$1" "$2" <<'SEE'
import sys, time
from Xlib import X, display

left, top, width, height, x, y = map(int, sys.argv[1:])
scale = min(width / 854, height / 480)
x = int(left + (width - 854 * scale) / 2 + x * scale) - 12
y = int(top + (height - 480 * scale) / 2 + y * scale) - 12
screen = display.Display().screen().root
for _ in range(20):
    pixels = screen.get_image(x, y, 25, 25, X.ZPixmap, 0xFFFFFFFF).data
    red = sum(pixels[i + 2] > 200 and pixels[i + 1] < 130 and pixels[i] < 160 for i in range(0, len(pixels), 4))
    if red > 20:
        sys.exit(0)
    time.sleep(0.05)
sys.exit(1)
SEE
}

# A first run with no sound card saves, and says nothing.
ALSA_CONFIG_PATH=/dev/null SDL_AUDIODRIVER=alsa start
await has_size 364x648 # no taller than the screen
await saved config.dat PreguntarComentario=0

# A second game on the same folder says why it cannot play, and stops without showing a window.
status=0
refused=$(timeout 60 "$zorvi" --saves "$saves" 2>&1) || status=$?
[[ $status == 1 && $refused == "zorvi: $saves is in use by another game (process $game): "* ]] ||
  fail "A second game on the folder gave status $status and: $refused"
quit
[[ ! -s $scratch/said ]] || fail "It should have been silent"

# The player's own folder is a link to a disk that is not mounted: the game says so and stops, and makes
# nothing where the link leads.
mkdir -p "$scratch/home/.local/share" "$scratch/disk"
ln -s "$scratch/disk/zorvi" "$scratch/home/.local/share/zorvi"
status=0
refused=$(HOME="$scratch/home" timeout 60 env -u XDG_DATA_HOME "$zorvi" 2>&1) || status=$?
[[ $status == 1 && $refused == "zorvi: the saves folder $scratch/home/.local/share/zorvi is a link to $scratch/disk/zorvi, which is not there" ]] ||
  fail "A game on a link to nothing gave status $status and: $refused"
[[ -z $(ls -A "$scratch/disk") ]] || fail "Something was made where the link leads"

# One that was killed leaves the folder free for the next.
SDL_AUDIODRIVER=dummy start
kill -KILL "$game" && ! wait "$game"

# Past the tutorial, and hurried through the opening scene by a developer's key.
sed -i s/PreguntarComentario=0/PreguntarComentario=1/ "$saves/config.dat"
SDL_AUDIODRIVER=dummy start --developer
xdotool keydown w sleep 2 keyup w
insist "click 290 780" saved estados.dat despierto=0

click 436 116
insist rename saved save.dat '"nombre":"Lun"'
click 424 180

# In a window of another shape the picture lies between bars, and the shop's panels take their taps.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1000 427
insist buy_apple saved save.dat '"monedas":1470'
xdotool key Escape sleep 0.7 key Escape sleep 0.7 key Escape sleep 0.7
insist "click 290 780" saved estados.dat despierto=1

# A turn keeps the window's longer side, and a turn back gives the window that the player left.
insist open_forest has_size 1000x562
xdotool key Escape
await has_size 1000x427

# An enlarged window keeps its size through landscape games, each of which is as wide as the screen has room for.
xdotool windowsize --sync "$window" 1200 600
for _ in 1 2; do
  insist "click 150 206" has_size 1153x648
  xdotool key Escape
  await has_size 1200x600
done

# A size that the player gives the landscape window is the one that it comes back to.
insist "click 150 206" has_size 1153x648
xdotool windowsize --sync "$window" 900 500
xdotool key Escape
await has_size 1200x600
insist "click 150 206" has_size 900x500

# An open panel covers the marks of the buttons beneath it, and the mission button's mark shows over its own board.
await mark_at 789 262
click_landscape 777 200 # the cloud shop
! mark_at 789 262 || fail "The mission button's mark shows over the cloud shop"
click_landscape 740 60 # its close button
click_landscape 811 293 # the mission board
await mark_at 789 262
quit
