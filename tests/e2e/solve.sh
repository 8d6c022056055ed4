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

# board_dealt: whether the board shows the picture, shuffled.
board_dealt() {
  board_shows_cells "$window" && ! board_whole
}

within 5 board_dealt || fail "the board does not show the test picture shuffled: ${shown[*]}"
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

done_window=$(wait_window "$completion_title" 10)
echo "solved by $mode with $swaps swaps; completion window: $(painted_shot "$done_window" "$shot_name")"

# The completion window takes the keyboard focus by itself (no click, no focus request from here), and
# Enter closes it; F2 deals a new game of the same picture.
within 5 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$done_window" ]' ||
  fail "the completion window has not the keyboard focus"
xdotool key Return
within 5 window_gone "$completion_title" || fail "the completion window is still open"
read_board "$window"
board_whole || fail "the board is not whole after the last swap: ${shown[*]}"
press "$window" F2
within 5 board_dealt || fail "F2 did not deal a new game of the picture: ${shown[*]}"
echo "F2 dealt a new game: ${shown[*]}"
