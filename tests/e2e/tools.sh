#!/usr/bin/env bash
# The outside programs on a real X server: Rensaro clears the settings only when told "0" and
# says what it did; Lesaro says so when its file is missing.
# Usage: tools.sh RENSARO LESARO SHOT-PREFIX
source "$(dirname "$0")/lib.sh"
rensaro=$1 lesaro=$2 prefix=$3

settings=$XDG_CONFIG_HOME/vmztkvpuzzle/vmztkvpuzzle.ini
mkdir -p "$(dirname "$settings")"
printf '[Options]\nLastpicture=/gone/picture.jpg\n' > "$settings"

# answer PROGRAM... : runs a program whose only window is a message box, shoots it, presses OK.
answer() {
  start "$@"
  local pid=${e2e_pids[-1]} box
  box=$(wait_window "$(basename "$1")" 10)
  shot "$box" "$prefix-$(basename "$1")-${#e2e_pids[@]}" >/dev/null
  press "$box" Return
  wait_exit "$pid" 5
}

answer "$rensaro" 1
[ "$exit_status" -eq 2 ] || fail "Rensaro 1 ended with $exit_status"
[ -f "$settings" ] || fail "Rensaro 1 removed the settings"
echo "Rensaro without 0 explained itself and kept the settings"

answer "$rensaro" 0
[ "$exit_status" -eq 0 ] || fail "Rensaro 0 ended with $exit_status"
[ ! -e "$settings" ] || fail "Rensaro 0 left the settings"
echo "Rensaro 0 cleared the settings"

answer "$lesaro" "$e2e_home/no such file.txt"
[ "$exit_status" -eq 1 ] || fail "Lesaro on a missing file ended with $exit_status"
echo "Lesaro reported the missing file"
