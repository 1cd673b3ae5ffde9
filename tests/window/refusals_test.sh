#!/bin/bash
# A game that cannot start says why in one line, and fails.
# Usage: refusals_test.sh ZORVI
set -euo pipefail
zorvi=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

refuses() {
  local reason=$1 said status=0
  shift
  said=$(timeout 60 "$@" --saves "${saves-$scratch/saves}" 2>&1) || status=$?
  [[ $status == 1 && $said == "zorvi: "*"$reason"* && $said != *$'\n'* ]] && return
  echo "Expected one line about \"$reason\" from $*, but got status $status and: $said" >&2
  exit 1
}

"$zorvi" --help | grep -- --saves
"$zorvi" --version | grep '^zorvi [0-9]'
refuses --colour "$zorvi" --colour
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" "$zorvi"
refuses "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$zorvi"
refuses "OpenGL ES 3" env SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=2.0 "$zorvi"

mkdir "$scratch/bin"
cp "$zorvi" "$scratch/bin/zorvi"
refuses "assets are missing" "$scratch/bin/zorvi"
mkdir "$scratch/bin/assets"
refuses catalogue.json "$scratch/bin/zorvi"

# An empty folder name is no folder, and the player's own folder is not taken in its place.
saves=''
refuses "needs the name of a folder" \
  env HOME="$scratch/home" XDG_DATA_HOME="$scratch/home" SDL_VIDEODRIVER=dummy "$zorvi"
if [[ -e $scratch/home ]]; then
  echo "--saves '' made a folder of the player's own" >&2
  exit 1
fi
