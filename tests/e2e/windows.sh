#!/usr/bin/env bash
# The windows under a window manager (openbox), as a player meets them: the main window and the
# dialogs of fixed size that ask for no minimise or maximise box, a quick click on a free spot that
# leaves the window in its place and the keys working, a drag that moves it (English edition), and one
# Options dialog, however it is asked for.
# Usage: windows.sh PROGRAM "WINDOW TITLE" "OPTIONS TITLE" "ABOUT TITLE" english|danish SHOT-PREFIX
source "$(dirname "$0")/lib.sh"
program=$1 title=$2 options_title=$3 about_title=$4 edition=$5 prefix=$6
start_window_manager

picture=$e2e_home/cells.bmp
make_cells_picture "$picture"
mkdir -p "$XDG_CONFIG_HOME/vmztkvpuzzle"
printf '[Options]\nLastpicture=%s\nMusicon=False\n' "$picture" > "$XDG_CONFIG_HOME/vmztkvpuzzle/vmztkvpuzzle.ini"

start "$program"
game=${e2e_pids[-1]}
main=$(wait_window "$title" 10)
painted_shot "$main" "$prefix-main-alone" >/dev/null
echo "main window: $(shot root "$prefix-main")"

# check_fixed WINDOW NAME: the window keeps its size (minimum = maximum) and asks for no minimise or
# maximise box, and the window manager allows neither resizing nor maximising it. (Openbox keeps a
# minimise button on every normal window whatever the window asks, and shows maximise disabled beside it.)
check_fixed() {
  local hints min max motif flags functions decorations allowed action
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  min=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
  max=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
  [ -n "$min" ] && [ "$min" = "$max" ] || fail "$2: the window manager may resize it: $hints"
  motif=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //')
  read -r flags functions decorations _ <<<"${motif//,/ }"
  # Functions given (flag 1), neither all (1) nor minimise (8) nor maximise (16); where decorations are
  # given (flag 2), neither the minimise (32) nor the maximise (64) box.
  (( (flags & 1) && !(functions & 0x19) )) || fail "$2: minimising or maximising allowed: $motif"
  (( !(flags & 2) || !(decorations & 0x61) )) || fail "$2: a minimise or maximise box asked for: $motif"
  allowed=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    [[ $allowed != *"_NET_WM_ACTION_$action"* ]] || fail "$2: the window manager allows $action: $allowed"
  done
  echo "$2: fixed size $min; motif hints $motif"
}
check_fixed "$main" "main window"

# A quick click on a free spot (press and release back to back, as a touchpad tap) is no move: the
# window stays where it is when the pointer goes on, and F2 deals a new game.
top=$(board_top "$main")
eval "$(xdotool getwindowgeometry --shell "$main")"
placed="$X,$Y"
# The game is held still meanwhile, so that both reach it together, as on a busy machine.
xdotool mousemove --window "$main" 200 $(( top + 245 ))
kill -STOP "$game"
xdotool click 1
sleep 0.2
kill -CONT "$game"
sleep 0.3
xdotool mousemove_relative 90 70
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$X,$Y" = "$placed" ] || fail "the window followed the pointer after a click: from $placed to $X,$Y"
read_board "$main"
before="${shown[*]}"
xdotool key F2
# new_deal: whether the board shows another deal than before F2.
new_deal() {
  read_board "$main" && [ "${shown[*]}" != "$before" ]
}
within 5 new_deal || fail "F2 after a click on a free spot dealt no new game"
echo "a click on a free spot moved nothing; F2 dealt a new game"

# Held and dragged, the English window goes with the pointer.
if [ "$edition" = english ]; then
  xdotool mousemove --window "$main" 200 $(( top + 245 )) mousedown 1
  sleep 0.2
  xdotool mousemove_relative 5 5
  sleep 0.2
  xdotool mousemove_relative 60 40
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$main")"
  [ "$X,$Y" != "$placed" ] || fail "a drag on a free spot did not move the window"
  echo "dragged from $placed to $X,$Y"
  xdotool mousemove_relative 50 50
  sleep 0.3
  moved="$X,$Y"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  [ "$X,$Y" = "$moved" ] || fail "the window goes on following the pointer after the drag"
fi

# One Options dialog: the pop-up menu's Options twice, then F5, bring the one dialog forward.
options_shown() {
  xdotool search --onlyvisible --name "$(title_pattern "$options_title")" 2>/dev/null | wc -l
}
popup_options() {
  # The free strip right of the pieces, which the Options dialog, centred on the screen, leaves uncovered.
  xdotool mousemove --window "$main" 237 $(( top + 100 )) click 3
  sleep 0.3
  xdotool key Down Down Return
}
popup_options
options=$(wait_window "$options_title" 5)
sleep 0.3
echo "Options: $(shot root "$prefix-options")"
check_fixed "$options" Options
popup_options
sleep 0.5
[ "$(options_shown)" -eq 1 ] || fail "$(options_shown) Options dialogs after the pop-up menu's Options twice"
press "$main" F5
sleep 0.5
[ "$(options_shown)" -eq 1 ] || fail "$(options_shown) Options dialogs after F5"
[ "$(xdotool getactivewindow)" = "$options" ] || fail "F5 did not bring the Options dialog forward"
echo "one Options dialog, brought forward by the pop-up menu and by F5"

if [ "$edition" = english ]; then
  press "$options" alt+h
  sounds=$(wait_window "Change sounds" 5)
  sleep 0.3
  echo "Sounds: $(shot root "$prefix-sounds")"
  check_fixed "$sounds" Sounds
  # Its Cancel shares Alt+C with the first frame's caption: a click.
  xdotool mousemove --window "$sounds" 156 212 click 1
  sleep 0.3
fi
# The picture chooser, opened by the picture's Browse button (Alt+R; Alt+E in the Danish edition).
if [ "$edition" = english ]; then chooser_title="Select Picture" browse=alt+r; else chooser_title="Vælg Billede" browse=alt+e; fi
press "$options" "$browse"
chooser=$(wait_window "$chooser_title" 5)
sleep 0.3
check_fixed "$chooser" "picture chooser"
press "$chooser" Escape
within 5 window_gone "$chooser_title" || fail "Escape did not close the picture chooser"
press "$options" Escape
within 5 window_gone "$options_title" || fail "Escape did not close the Options dialog"

# About: Ctrl+A.
press "$main" ctrl+a
about=$(wait_window "$about_title" 5)
sleep 0.3
check_fixed "$about" About
press "$about" Return
kill "$game"
