#!/usr/bin/env bash
# A whole game on a real X server: read the shuffled board from the screen, solve it with real
# key presses or mouse clicks, see the completion window appear with the keyboard focus, close it with
# Enter, and start a new game. KIVANDI_E2E_WM=openbox runs it under a window manager.
# Usage: solve.sh PROGRAM "WINDOW TITLE" "COMPLETION TITLE" SHOT-NAME keys|clicks
source "$(dirname "$0")/lib.sh"
program=$1 title=$2 completion_title=$3 shot_name=$4 mode=$5

picture=$e2e_home/cells.bmp
make_cells_picture "$picture"
mkdir -p "$XDG_CONFIG_HOME/vmztkvpuzzle"
printf '[Options]\nLastpicture=%s\nMusicon=False\n' "$picture" > "$XDG_CONFIG_HOME/vmztkvpuzzle/vmztkvpuzzle.ini"

start "$program"
window=$(wait_window "$title")
sleep 0.5

keys=(1 2 3 4 q w e r a s d f z x c v)
# choose PIECE: picks a piece as a player would, by its key or by a click on it.
choose() {
  if [ "$mode" = keys ]; then
    press "$window" "${keys[$1]}"
  else
    local x y
    read -r x y < <(piece_centre "$window" "$1")
    xdotool mousemove --window "$window" "$x" "$y" click 1
  fi
}

read_board "$window"
board_is_cells_picture || fail "the board does not show the test picture: ${shown[*]}"
swaps=0
for i in $(seq 0 15); do
  [ "${shown[$i]}" -eq "$i" ] && continue
  for j in $(seq 0 15); do
    [ "${shown[$j]}" -eq "$i" ] || continue
    choose "$i"
    choose "$j"
    shown[$j]=${shown[$i]}
    shown[$i]=$i
    swaps=$(( swaps + 1 ))
    break
  done
done
[ "$swaps" -ge 1 ] || fail "the board was not shuffled"

done_window=$(wait_window "$completion_title" 10)
sleep 0.3
echo "solved by $mode with $swaps swaps; completion window: $(shot "$done_window" "$shot_name")"

# The completion window takes the keyboard focus by itself (no click, no focus request from here), and
# Enter closes it; F2 deals a new game of the same picture.
for _ in $(seq 50); do
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$done_window" ] && break
  sleep 0.1
done
[ "$(xdotool getwindowfocus 2>/dev/null)" = "$done_window" ] || fail "the completion window has not the keyboard focus"
xdotool key Return
sleep 0.5
! window_shown "$completion_title" || fail "the completion window is still open"
read_board "$window"
[ "${shown[*]}" = "$(seq -s ' ' 0 15)" ] || fail "the board is not whole after the last swap: ${shown[*]}"
press "$window" F2
sleep 0.5
read_board "$window"
board_is_cells_picture || fail "the new game does not show the picture: ${shown[*]}"
[ "${shown[*]}" != "$(seq -s ' ' 0 15)" ] || fail "F2 did not shuffle the board"
echo "F2 dealt a new game: ${shown[*]}"
