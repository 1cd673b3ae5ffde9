#!/bin/bash
# The player's own saves folder is $XDG_DATA_HOME/zorvi when that is an absolute path, and
# ~/.local/share/zorvi otherwise, wherever the game is started from. A HOME that is empty or relative is no
# home, and nothing is made.
# Without a display the game stops once its folder is made.
# Usage: saves_folder_test.sh ZORVI
set -euo pipefail
zorvi=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# An empty XDG_DATA_HOME taken as a folder would put the saves at /zorvi. That is looked for only where there
# was none before, and what the game made there is taken away again.
rootWasFree=true
[[ -e /zorvi ]] && rootWasFree=false

fail() {
  echo "With HOME '$home' and XDG_DATA_HOME '$data': $1 (status $status, said: $said)" >&2
  exit 1
}

# HOME | XDG_DATA_HOME | the folder made, or what the refusal says. A - leaves the variable out.
while IFS='|' read -r -u 3 home data expected; do
  rm -rf "${scratch:?}/home" "$scratch/data" "$scratch/work"
  mkdir "$scratch/home" "$scratch/work"
  variables=()
  [[ $home != - ]] && variables+=("HOME=$home")
  [[ $data != - ]] && variables+=("XDG_DATA_HOME=$data")
  status=0
  said=$(cd "$scratch/work" &&
    timeout 60 env -u HOME -u XDG_DATA_HOME "${variables[@]}" SDL_VIDEODRIVER=dummy "$zorvi" 2>&1) ||
    status=$?
  if $rootWasFree && [[ -e /zorvi ]]; then
    rmdir /zorvi || true
    fail "the folder was made at /zorvi"
  fi
  made=$(ls -A "$scratch/work")
  [[ -z $made ]] || fail "$made was made in the working folder"
  [[ $status == 1 && $said != *$'\n'* ]] || fail "expected one line and status 1"
  if [[ $expected == /* ]]; then
    [[ $said == "zorvi: "*"OpenGL ES 3"* ]] || fail "expected to stop at the window"
    [[ -d $expected && $(stat -c %a "$expected") == 700 ]] || fail "no private folder at $expected"
  else
    [[ $said == "zorvi: "*"$expected"* ]] || fail "expected to be told \"$expected\""
    [[ -z $(ls -A "$scratch/home") && ! -e $scratch/data ]] || fail "a folder was made"
  fi
done 3<<EOF
$scratch/home|-|$scratch/home/.local/share/zorvi
$scratch/home||$scratch/home/.local/share/zorvi
$scratch/home|rel/data|$scratch/home/.local/share/zorvi
$scratch/home|$scratch/data|$scratch/data/zorvi
||HOME is empty
rel/home|rel/data|HOME is not an absolute path
rel/home|-|HOME is not an absolute path
-|-|HOME is not set
EOF
