#!/usr/bin/env bash
# A whole game on a real X server: read the shuffled board from the screen, solve it with
# real key presses, and see the completion window appear.
# Usage: solve.sh PROGRAM "WINDOW TITLE" "COMPLETION TITLE" SHOT-NAME
source "$(dirname "$0")/lib.sh"

picture=$e2e_home/cells.bmp
make_cells_picture "$picture"
mkdir -p "$XDG_CONFIG_HOME/vmztkvpuzzle"
printf '[Options]\nLastpicture=%s\nMusicon=False\n' "$picture" > "$XDG_CONFIG_HOME/vmztkvpuzzle/vmztkvpuzzle.ini"

start "$1"
window=$(wait_window "$2")
sleep 0.5

keys=(1 2 3 4 q w e r a s d f z x c v)
read_board "$window"
xdotool windowfocus --sync "$window" 2>/dev/null || true
swaps=0
for i in $(seq 0 15); do
  [ "${shown[$i]}" -eq "$i" ] && continue
  for j in $(seq 0 15); do
    [ "${shown[$j]}" -eq "$i" ] || continue
    xdotool key --window "$window" "${keys[$i]}" "${keys[$j]}"
    shown[$j]=${shown[$i]}
    shown[$i]=$i
    swaps=$(( swaps + 1 ))
    break
  done
done
[ "$swaps" -ge 1 ] || fail "the board was not shuffled"

done_window=$(wait_window "$3" 10)
sleep 0.3
echo "solved with $swaps swaps; completion window: $(shot "$done_window" "$4")"
