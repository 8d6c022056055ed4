#!/usr/bin/env bash
# Music off and on again in Options on a real X server, each choice found again after a restart.
# Usage: music.sh PROGRAM "WINDOW TITLE" "OPTIONS TITLE" SHOT-PREFIX
source "$(dirname "$0")/lib.sh"
program=$1 title=$2 options_title=$3 prefix=$4
ini=$XDG_CONFIG_HOME/vmztkvpuzzle/vmztkvpuzzle.ini
mkdir -p "$(dirname "$ini")"
printf '[Options]\nMusicon=True\n' > "$ini"

# The Music frame's two choices, in the dialog's own coordinates.
music_on=(195 31) music_off=(195 55)

# open_options: starts the program afresh and opens Options; sets `game` and `options`.
open_options() {
  [ -z "${game:-}" ] || { kill "$game"; wait "$game" || true; }
  start "$program"
  game=${e2e_pids[-1]}
  local main
  main=$(wait_window "$title" 10)
  press "$main" F5
  options=$(wait_window "$options_title" 5)
  sleep 0.3
}

# music_frame NAME: saves the Music frame of the open dialog as it looks, and prints its path.
music_frame() {
  convert "$(shot "$options" "$prefix-$1")" -crop 155x66+167+7 +repage "$e2e_home/$1-frame.png"
  echo "$e2e_home/$1-frame.png"
}

# choose_and_ok CHOICE...: clicks a choice of the dialog and presses OK with Enter.
choose_and_ok() {
  eval "$(xdotool getwindowgeometry --shell "$options")"
  xdotool mousemove $(( X + $1 )) $(( Y + $2 )) click 1
  xdotool key Return
  within 5 window_gone "$options_title" || fail "Options did not close on Enter"
}

# differing_pixels A B: how many pixels of two pictures differ.
differing_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

open_options
on_frame=$(music_frame music-on)
choose_and_ok "${music_off[@]}"
grep -qix 'musicon=False' "$ini" || fail "music off was not saved: $(cat "$ini")"

open_options
off_frame=$(music_frame music-off)
[ "$(differing_pixels "$on_frame" "$off_frame")" -gt 20 ] || fail "after a restart the dialog still shows music on"
choose_and_ok "${music_on[@]}"
grep -qix 'musicon=True' "$ini" || fail "music on was not saved: $(cat "$ini")"

open_options
[ "$(differing_pixels "$on_frame" "$(music_frame music-on-again)")" -eq 0 ] ||
  fail "after a restart the dialog does not show music on"
echo "music off and on again, each shown in Options after a restart"
