# Shared by the end-to-end tests: a private home, the test display, and looking at windows.
# Sourced, not run.
set -euo pipefail

if [ -z "${KIVANDI_E2E_DISPLAY:-}" ]; then
  echo "no test display (run through scripts/test)"
  exit 77
fi
export DISPLAY=$KIVANDI_E2E_DISPLAY
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
# No session bus, and none started on demand: without an address, Qt and SDL each fork from the running
# game to launch a bus daemon on the test display where dbus-launch is installed, and try in vain where it
# is not, so every start would depend on the machine. An address no library can parse fails at once.
export DBUS_SESSION_BUS_ADDRESS=disabled:

e2e_home=$(mktemp -d)
export HOME=$e2e_home XDG_CONFIG_HOME=$e2e_home/.config XDG_RUNTIME_DIR=$e2e_home/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# KIVANDI_E2E_BARE=1: a bare machine, with no audio device and no fonts but Debian's default (no window manager, as ever).
if [ -n "${KIVANDI_E2E_BARE:-}" ]; then
  export SDL_AUDIODRIVER=kivandi-no-such-driver
  FONTCONFIG_FILE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/robustness/defaultfonts.conf
  export FONTCONFIG_FILE
fi
e2e_pids=()
# Ends every process of this test, also those the game started on its own (Lesaro, Rensaro), found by
# the private home they inherited: one left running would hold ctest's output pipe open. It waits for them
# to end, so that nothing of this test (a window manager shutting down, say) still acts on the display
# when the next test starts.
cleanup() {
  local pid ended=()
  for pid in $(test_processes); do
    kill "$pid" 2>/dev/null && ended+=("$pid") || true
  done
  for pid in "${ended[@]}"; do
    within 5 process_ended "$pid" || true
  done
  rm -rf "$e2e_home"
}

# test_processes: the ids of this test's processes, the script and its subshells aside.
test_processes() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/} pid=${pid%/environ}
    [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] || continue
    tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "HOME=$e2e_home" && echo "$pid" || true
  done
}

# process_ended PID: whether the process is gone (or dead and only waiting to be reaped).
process_ended() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  [ "${stat%% *}" = Z ]
}
trap cleanup EXIT

# start_window_manager: runs openbox on the test display for the rest of this test (the cleanup ends it,
# as it runs with the private home), or ends the test as skipped where openbox is missing.
start_window_manager() {
  command -v openbox >/dev/null || { echo "openbox is not installed"; exit 77; }
  # Openbox marks the screen with its version once it manages it; a mark left by an earlier one goes first.
  xprop -root -remove _OB_VERSION 2>/dev/null || true
  openbox --replace --sm-disable >/dev/null 2>&1 &
  e2e_pids+=($!)
  within 20 window_manager_runs || fail "openbox did not start"
}

# window_manager_runs: whether openbox manages the screen (it marks the screen with its version).
window_manager_runs() {
  xprop -root _OB_VERSION 2>/dev/null | grep -q '= "'
}

# fail MESSAGE: ends the test, telling which windows the screen showed at that moment and what each
# thread of the test's programs was doing.
fail() {
  echo "FAILED: $*" >&2
  local window
  for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    echo "  shown: '$(xdotool getwindowname "$window" 2>/dev/null)' of process $(xdotool getwindowpid "$window" 2>/dev/null)" >&2
  done
  describe_processes >&2
  exit 1
}

# describe_processes: each thread of the test's processes with what it waits in; with gdb at hand, the
# stacks of those with several threads (the game's programs, not the tools around them).
describe_processes() {
  local pid task threads
  for pid in $(test_processes); do
    threads=$(ls "/proc/$pid/task" 2>/dev/null | wc -l)
    echo "  process $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    for task in /proc/"$pid"/task/*; do
      echo "    thread ${task##*/} '$(cat "$task/comm" 2>/dev/null)' waits in $(cat "$task/wchan" 2>/dev/null)"
    done
    if [ "$threads" -gt 1 ] && command -v gdb >/dev/null; then
      timeout 30 gdb -p "$pid" -batch -ex 'set print frame-arguments none' -ex 'set print frame-info short-location' -ex 'thread apply all bt 10' 2>/dev/null | grep -E '^(Thread|#)' | cut -c1-160 | sed 's/^/      /' || true
    fi
  done
}

# start PROGRAM: starts a program of the game in the background.
start() {
  "$@" &
  e2e_pids+=($!)
}

# now_ms: milliseconds since the epoch.
now_ms() {
  date +%s%3N
}

# within SECONDS CHECK...: runs a check again and again until it holds, for at most SECONDS;
# fails as the check does. Tests wait for what they look for rather than for a fixed time.
within() {
  local deadline=$(( $(now_ms) + $1 * 1000 ))
  shift
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# title_pattern TITLE: the regular expression xdotool needs to match exactly this title ("Rensaro now?").
title_pattern() {
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\\.*^$?+(){}|]/\\&/g')"
}

# wait_window TITLE [SECONDS]: prints the id of the visible window with exactly this title.
# It polls rather than using xdotool's --sync: a window that closes during a search (the splash,
# say) makes xdotool die of an X error, and the next poll simply looks again.
wait_window() {
  local id deadline=$(( $(now_ms) + ${2:-15} * 1000 )) pattern
  pattern=$(title_pattern "$1")
  while [ "$(now_ms)" -lt "$deadline" ]; do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1) || true
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window titled '$1'"
}

# press WINDOW KEY...: types keys as a person would: once the window has the keyboard focus, through
# the X server's own input (events sent straight to a window are not always taken as typed).
press() {
  local window=$1
  shift
  within 20 has_focus "$window" || true
  xdotool key "$@"
}

# has_focus WINDOW: whether the window has the keyboard focus; if not, asks for it for the next look.
has_focus() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return
  xdotool windowfocus "$1" 2>/dev/null || true
  return 1
}

# window_shown TITLE: whether a visible window has exactly this title.
window_shown() {
  [ -n "$(xdotool search --onlyvisible --name "$(title_pattern "$1")" 2>/dev/null)" ]
}

# window_gone TITLE: whether no visible window has this title.
window_gone() {
  ! window_shown "$1"
}

# shot WINDOW NAME: saves a screenshot of a window, into KIVANDI_SHOTS when set, and prints its path.
# The screen is cut where the window stands: asked for a window that has just closed, `import -window`
# falls back to letting the user pick one, and holds the whole X server until a click that never comes.
shot() {
  local dir=${KIVANDI_SHOTS:-$e2e_home} WINDOW X Y WIDTH HEIGHT SCREEN
  mkdir -p "$dir"
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  [ -n "${WIDTH:-}" ] || fail "window $1 is gone"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$dir/$2.png"
  echo "$dir/$2.png"
}

# painted_shot WINDOW NAME: a screenshot once the window has drawn itself (a window just shown may still
# be one flat colour); prints its path.
painted_shot() {
  local path
  within 20 painted "$1" "$2" || true
  echo "$path"
}

# painted WINDOW NAME: takes the screenshot into `path`; whether it shows more than a flat colour.
painted() {
  path=$(shot "$1" "$2")
  [ "$(convert "$path" -format '%k' info:)" -gt 16 ]
}

# restart PROGRAM TITLE: ends the game started last and starts it again; sets `game` and `main`.
restart() {
  kill "${e2e_pids[-1]}"
  wait "${e2e_pids[-1]}" || true
  start "$1"
  game=${e2e_pids[-1]}
  main=$(wait_window "$2" 10)
}

# visible_windows PID: the ids of the visible windows of a process.
visible_windows() {
  xdotool search --onlyvisible --pid "$1" 2>/dev/null || true
}

# wait_exit PID SECONDS: waits for a process started here to end; its status lands in exit_status.
wait_exit() {
  for _ in $(seq $(( $2 * 10 ))); do
    if ! kill -0 "$1" 2>/dev/null; then
      exit_status=0
      wait "$1" || exit_status=$?
      return
    fi
    sleep 0.1
  done
  fail "process $1 still runs after $2 s"
}

# make_cells_picture FILE: a picture whose sixteen cells tell their own index by their red level.
make_cells_picture() {
  local draw=() x y
  for i in $(seq 0 15); do
    x=$(( (i % 4) * 40 )) y=$(( (i / 4) * 40 ))
    draw+=(-fill "rgb($(( i * 16 + 8 )),$(( 255 - i * 16 - 8 )),128)" -draw "rectangle $x,$y $(( x + 39 )),$(( y + 39 ))")
  done
  convert -size 160x160 xc:white "${draw[@]}" "BMP3:$1"
}

# board_top WINDOW: the board lies at the bottom of the main window, below the menu bar.
board_top() {
  echo $(( $(xwininfo -id "$1" | awk '/Height:/ { print $2 }') - 255 ))
}

# piece_centre WINDOW PIECE: the window coordinates of a piece's middle.
piece_centre() {
  echo $(( 8 + 56 * ($2 % 4) + 28 )) $(( $(board_top "$1") + 8 + 56 * ($2 / 4) + 28 ))
}

# read_board WINDOW: fills the array `shown` with the cell each piece shows, read from the screen.
read_board() {
  local screen=$e2e_home/board.png top format= reds
  import -window "$1" "$screen"
  top=$(board_top "$1")
  # One look at the screenshot reads the red level of all sixteen pieces.
  for p in $(seq 0 15); do
    format+="%[fx:int(255*p{$(( 8 + 56 * (p % 4) + 14 )),$(( top + 8 + 56 * (p / 4) + 14 ))}.r)] "
  done
  read -ra reds <<<"$(convert "$screen" -format "$format" info:)"
  shown=()
  for p in $(seq 0 15); do
    shown[$p]=$(( reds[p] / 16 ))
  done
}

# board_shows_cells WINDOW: whether the board shows the cells picture (in any order).
board_shows_cells() {
  read_board "$1" && board_is_cells_picture
}

# board_whole: whether `shown` has every piece in its own place.
board_whole() {
  [ "${shown[*]}" = "$(seq -s ' ' 0 15)" ]
}

# board_is_cells_picture: whether `shown` holds each of the sixteen cells once.
board_is_cells_picture() {
  [ "$(printf '%s\n' "${shown[@]}" | sort -n | uniq | tr '\n' ' ')" = "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 " ]
}

# KIVANDI_E2E_WM=openbox: the test runs under a window manager, as on a desktop.
if [ "${KIVANDI_E2E_WM:-}" = openbox ]; then
  start_window_manager
fi
