#!/usr/bin/env bash
# About, Help and the readme on a real X server: Ctrl+A opens About with its slide show, Esc
# closes it where OK is the cancel button; F1 shows the help and F4 the readme in Lesaro
# (English edition).
# Usage: about.sh PROGRAM "WINDOW TITLE" "ABOUT TITLE" english|danish SHOT-PREFIX
source "$(dirname "$0")/lib.sh"
program=$1 title=$2 about_title=$3 edition=$4 prefix=$5

start "$program"
game=${e2e_pids[-1]}
main=$(wait_window "$title")

press "$main" ctrl+a
about=$(wait_window "$about_title" 5)
first=$(painted_shot "$about" "$prefix-about-first")
# slide_moved_on: whether the background is another picture than at first.
slide_moved_on() {
  later=$(shot "$about" "$prefix-about-later")
  difference=$(compare -metric AE "$first" "$later" null: 2>&1 || true)
  [ "${difference%% *}" -gt 10000 ]
}
within 5 slide_moved_on || fail "the slide show stands still ($difference pixels differ)"
echo "About shown; the slide show moved on ($difference pixels differ)"

press "$about" Escape
if [ "$edition" = danish ]; then
  # Nothing to wait for where nothing should happen: give Esc the time it would take to close About.
  sleep 0.5
  window_shown "$about_title" || fail "Esc closed the Danish About"
  press "$about" Return
fi
within 5 window_gone "$about_title" || fail "About is still shown"
echo "About closed"

if [ "$edition" = english ]; then
  # F4: the readme in the game's own viewer, a program of its own.
  press "$main" F4
  viewer=$(wait_window readme.txt 10)
  # The new window takes the focus once it is shown; only then can the game have it back.
  sleep 1
  shot "$viewer" "$prefix-lesaro-readme" >/dev/null
  echo "Lesaro shows the readme"

  # F1 with the music on: the question first (Yes is the default), then the help window.
  press "$main" F1
  question=$(wait_window "Turn off music?" 5)
  press "$question" Return
  help=$(wait_window "Kivandi Mosaro - Help" 5)
  shot "$help" "$prefix-help" >/dev/null
  echo "the help window shows the game's help"
fi

kill -0 "$game" || fail "the game ended"
