#!/usr/bin/env bash
# A saved picture that is gone at start: the "Error" box, then the Rensaro question; Yes runs
# Rensaro, which clears the settings, and the next start shows the default picture.
# Usage: missingpicture.sh PROGRAM "WINDOW TITLE" SHOT-PREFIX
source "$(dirname "$0")/lib.sh"
program=$1 title=$2 prefix=$3
ini=$XDG_CONFIG_HOME/vmztkvpuzzle/vmztkvpuzzle.ini
mkdir -p "$(dirname "$ini")"
printf '[Options]\nLastpicture=%s\nMusicon=False\n' "$e2e_home/gone.jpg" > "$ini"

start "$program"
game=${e2e_pids[-1]}
error=$(wait_window Error 10)
shot "$error" "$prefix-error" >/dev/null
press "$error" Return
question=$(wait_window "Rensaro now?" 5)
shot "$question" "$prefix-question" >/dev/null
press "$question" y
wait_exit "$game" 5
[ "$exit_status" -eq 0 ] || fail "the game ended with status $exit_status"
! window_shown "$title" || fail "the main window was shown"

rensaro=$(wait_window Rensaro 10)
rensaro_pid=$(xdotool getwindowpid "$rensaro")
[ ! -e "$ini" ] || fail "Rensaro left the settings: $(cat "$ini")"
shot "$rensaro" "$prefix-rensaro" >/dev/null
press "$rensaro" Return
within 5 eval '! kill -0 "$rensaro_pid" 2>/dev/null' || fail "Rensaro did not end"

start "$program"
main=$(wait_window "$title" 10)
colours=$(convert "$(painted_shot "$main" "$prefix-next-start")" -crop 230x230+0+0 -format '%k' info:)
[ "$colours" -gt 500 ] || fail "the next start shows no picture ($colours colours)"
echo "Error, Rensaro now?, Rensaro cleared the settings, and the next start shows the default picture"
