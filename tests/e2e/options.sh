#!/usr/bin/env bash
# Settings on a real X server: F5, type a picture's path, OK, and a new game of that picture
# starts; the next start of the program finds it again.
# Usage: options.sh PROGRAM "WINDOW TITLE" "OPTIONS TITLE" SHOT-PREFIX
source "$(dirname "$0")/lib.sh"
program=$1 title=$2 options_title=$3 prefix=$4

picture="$e2e_home/my pictures/cells.bmp"
mkdir -p "$(dirname "$picture")"
make_cells_picture "$picture"

start "$program"
game=${e2e_pids[-1]}
main=$(wait_window "$title" 10)
read_board "$main"
! board_is_cells_picture || fail "the test picture is shown before it was chosen"

press "$main" F5
options=$(wait_window "$options_title" 5)
shot "$options" "$prefix-options" >/dev/null
# Into the picture box: it lies in the lowest frame, left of its Browse button.
eval "$(xdotool getwindowgeometry --shell "$options")"
xdotool mousemove $(( X + 60 )) $(( Y + 148 )) click 1
xdotool key ctrl+a
xdotool type --delay 5 "$picture"
xdotool key Return
within 5 eval '[ -z "$(visible_windows "$game" | grep -v "^$main\$")" ]' || fail "the Options dialog is still open"

within 5 board_shows_cells "$main" || fail "the board does not show the chosen picture: ${shown[*]}"
grep -qF "lastpicture=$picture" "$XDG_CONFIG_HOME/vmztkvpuzzle/vmztkvpuzzle.ini" || fail "the picture was not saved"
shot "$main" "$prefix-new-picture" >/dev/null

restart "$program" "$title"
within 5 board_shows_cells "$main" || fail "the next start does not show the chosen picture: ${shown[*]}"
echo "the chosen picture is played and found again after a restart"
