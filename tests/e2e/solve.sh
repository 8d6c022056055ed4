#!/usr/bin/env bash
# A whole game on a real X server: read the shuffled board from the screen, solve it with
# real key presses, and see the completion window appear.
# Usage: solve.sh PROGRAM "WINDOW TITLE" "COMPLETION TITLE" SHOT-NAME
source "$(dirname "$0")/lib.sh"

# A picture whose sixteen cells tell their own index by their red level.
picture=$e2e_home/cells.bmp
draw=()
for i in $(seq 0 15); do
  x=$(( (i % 4) * 40 )) y=$(( (i / 4) * 40 ))
  draw+=(-fill "rgb($(( i * 16 + 8 )),$(( 255 - i * 16 - 8 )),128)" -draw "rectangle $x,$y $(( x + 39 )),$(( y + 39 ))")
done
convert -size 160x160 xc:white "${draw[@]}" "BMP3:$picture"
mkdir -p "$XDG_CONFIG_HOME/vmztkvpuzzle"
printf '[Options]\nLastpicture=%s\nMusicon=False\n' "$picture" > "$XDG_CONFIG_HOME/vmztkvpuzzle/vmztkvpuzzle.ini"

start "$1"
window=$(wait_window "$2")
sleep 0.5

# The board lies at the bottom of the window, below any menu bar.
board_height=255
keys=(1 2 3 4 q w e r a s d f z x c v)
read_board() {
  local geometry height top screen
  screen=$e2e_home/board.png
  import -window "$window" "$screen"
  height=$(identify -format '%h' "$screen")
  top=$(( height - board_height ))
  for p in $(seq 0 15); do
    local x=$(( 8 + 56 * (p % 4) + 14 )) y=$(( top + 8 + 56 * (p / 4) + 14 ))
    local red
    red=$(convert "$screen" -format "%[fx:int(255*p{$x,$y}.r)]" info:)
    shown[$p]=$(( red / 16 ))
  done
}

shown=()
read_board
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
