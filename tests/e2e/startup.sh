#!/usr/bin/env bash
# The program starts on a real X server and shows its shuffled board.
# Usage: startup.sh PROGRAM "WINDOW TITLE" SHOT-NAME
source "$(dirname "$0")/lib.sh"

start "$1"
window=$(wait_window "$2")
picture=$(painted_shot "$window" "$3")

# The board shows the default picture: many colours, not an empty grey window.
colours=$(convert "$picture" -crop 230x230+0+0 -format '%k' info:)
[ "$colours" -gt 500 ] || fail "the board looks empty ($colours colours)"
echo "board shown with $colours colours: $picture"
