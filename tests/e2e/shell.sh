#!/usr/bin/env bash
# The program's life on a real X server: splash, main window, solution view, a refused second
# copy, and the closing animation that ends the program.
# Usage: shell.sh PROGRAM "SPLASH TITLE" "WINDOW TITLE" "SECOND-COPY TITLE" SHOT-PREFIX
source "$(dirname "$0")/lib.sh"
program=$1 splash_title=$2 title=$3 second_title=$4 prefix=$5

started=$(now_ms)
start "$program"
game=${e2e_pids[-1]}
splash=$(wait_window "$splash_title" 5)
shot "$splash" "$prefix-splash" >/dev/null
main=$(wait_window "$title" 10)
waited=$(( $(now_ms) - started ))
# The splash gives way 500 ms after the 2 s start-up sound ends on SDL's dummy device
# (3 s after it fails where there is no device at all).
[ "$waited" -ge 2400 ] && [ "$waited" -le 6000 ] || fail "main window after $waited ms"
echo "splash gave way to the main window after $waited ms"
! window_shown "$splash_title" || fail "the splash is still shown"

# F3 opens the solution view right beside the main window; a click closes it.
# other_window: finds a visible window of the game besides the main window, into `help`.
other_window() {
  help=$(visible_windows "$game" | grep -v "^$main\$" | head -1)
  [ -n "$help" ]
}
press "$main" F3
within 5 other_window || fail "no solution window"
eval "$(xdotool getwindowgeometry --shell "$main")"; main_x=$X main_y=$Y main_w=$WIDTH
eval "$(xdotool getwindowgeometry --shell "$help")"
[ $(( X - main_x - main_w )) -ge -3 ] && [ $(( X - main_x - main_w )) -le 3 ] || fail "solution window at x=$X, main ends at $(( main_x + main_w ))"
shot "$help" "$prefix-solution" >/dev/null
xdotool mousemove $(( X + 30 )) $(( Y + 30 )) click 1
within 5 eval '[ "$(visible_windows "$game" | wc -l)" -eq 1 ]' || fail "the solution window did not close on a click"

# A second copy says so and ends; the first goes on.
start "$program"
second=${e2e_pids[-1]}
box=$(wait_window "$second_title" 10)
# Typed through the X server to the focused box: the box is gone before a key-up sent to it could land.
press "$box" Return
wait_exit "$second" 5
[ "$exit_status" -eq 0 ] || fail "the second copy ended with status $exit_status"
kill -0 "$game" || fail "the first copy ended too"

# Ctrl+Q: the closing animation, then the program ends by itself.
# ending_shown: finds the closing animation, into `ending`.
ending_shown() {
  ending=$(visible_windows "$game" | grep -v "^$main\$" | head -1)
  [ -n "$ending" ]
}
press "$main" ctrl+q
within 3 ending_shown || fail "no closing animation"
painted_shot "$ending" "$prefix-ending" >/dev/null
wait_exit "$game" 8
[ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
echo "closing animation shown; the program ended with status 0"
