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

e2e_home=$(mktemp -d)
export HOME=$e2e_home XDG_CONFIG_HOME=$e2e_home/.config XDG_RUNTIME_DIR=$e2e_home/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
e2e_pids=()
cleanup() {
  for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$e2e_home"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# start PROGRAM: starts a program of the game in the background.
start() {
  "$@" &
  e2e_pids+=($!)
}

# wait_window TITLE [SECONDS]: prints the id of the visible window with exactly this title.
wait_window() {
  local id
  id=$(timeout "${2:-15}" xdotool search --sync --onlyvisible --name "^$1\$" | head -1) || true
  [ -n "$id" ] || fail "no window titled '$1'"
  echo "$id"
}

# shot WINDOW NAME: saves a screenshot of a window, into KIVANDI_SHOTS when set, and prints its path.
shot() {
  local dir=${KIVANDI_SHOTS:-$e2e_home}
  mkdir -p "$dir"
  import -window "$1" "$dir/$2.png"
  echo "$dir/$2.png"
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

# now_ms: milliseconds since the epoch.
now_ms() {
  date +%s%3N
}
