# Whole-process figures under X: exec to the first window, peak memory while playing, CPU at rest.
# Sourced by scripts/bench, which sets build_dir, bench_tmp and bench_log and starts a display.
# Each figure goes to standard output as "figure value" lines, one per run.

splash_title="Kivandi Mosaro ver. 3.2 BETA 2"
main_title="Kivandi Mosaro"
floor_title="Kivandi floor"
game=$build_dir/bin/Mosaro
floor_program=$build_dir/bench/process/floorwindow
# The floor shows the splash's picture.
floor_picture=$build_dir/bin/pic/kv_1.jpg

# new_home [MUSIC]: a home of its own for one run, as a new player's (the game allows one copy per
# runtime folder); MUSIC False turns the music off. Prints its path.
new_home() {
  local home
  home=$(mktemp -d "$bench_tmp/home.XXXXXX")
  mkdir -p "$home/.config/vmztkvpuzzle" "$home/run"
  chmod 700 "$home/run"
  if [ "${1:-True}" = False ]; then
    printf '[Options]\nMusicon=False\n' >"$home/.config/vmztkvpuzzle/vmztkvpuzzle.ini"
  fi
  echo "$home"
}

# launch HOME TITLE... -- PROGRAM...: starts a program in that home; sets `launched` (its pid) and
# `mapped_ms` (milliseconds from its exec to the mapping of each titled window, in order).
launch() {
  local home=$1 report
  shift
  report=$(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
    "$build_dir/bench/process/windowclock" "$@" 2>>"$bench_log")
  launched=$(awk '$1 == "pid" { print $2 }' <<<"$report")
  mapfile -t mapped_ms < <(awk '$1 != "pid" { print $1 }' <<<"$report")
}

# peak_mb PID: the most memory the process has held, by the kernel's high-water mark.
peak_mb() {
  awk '/^VmHWM/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"
}

# cpu_ticks PID: the user and system CPU time the process has used, in clock ticks.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# finish PID: ends a launched program and waits until it is gone (or only a zombie is left).
finish() {
  local state
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 100); do
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null || true)
    [ -z "$state" ] || [ "$state" = Z ] && return 0
    sleep 0.05
  done
  kill -9 "$1" 2>/dev/null || true
}

# start_and_memory RUNS SECONDS: the floor and the game in turn; the game plays SECONDS with its music after
# its main window shows, the floor shows its window as long. A first round that warms the caches is not counted.
start_and_memory() {
  local runs=$1 seconds=$2 run floor_ms floor_mb game_ms game_mb
  for run in $(seq 0 "$runs"); do
    launch "$(new_home)" "$floor_title" -- "$floor_program" "$floor_picture"
    floor_ms=${mapped_ms[0]}
    sleep "$seconds"
    floor_mb=$(peak_mb "$launched")
    finish "$launched"

    launch "$(new_home)" "$splash_title" "$main_title" -- "$game"
    game_ms=${mapped_ms[0]}
    sleep "$seconds"
    game_mb=$(peak_mb "$launched")
    finish "$launched"

    if [ "$run" -gt 0 ]; then
      printf 'start_floor_ms %s\nstart_ms %s\nmemory_floor_mb %s\nmemory_mb %s\n' \
        "$floor_ms" "$game_ms" "$floor_mb" "$game_mb"
    fi
  done
}

# cpu_at_rest COPIES SECONDS: COPIES games with music and as many without, side by side, each left alone on its
# board while the player thinks; the share of one core each takes over SECONDS.
cpu_at_rest() {
  local copies=$1 seconds=$2 music i
  local -a pids=() figures=() before=()
  for music in True False; do
    for _ in $(seq "$copies"); do
      launch "$(new_home "$music")" "$splash_title" "$main_title" -- "$game"
      pids+=("$launched")
      figures+=("$([ "$music" = True ] && echo rest_music_on_pct || echo rest_music_off_pct)")
    done
  done
  # Past the main window's first paint and the music's start.
  sleep 3
  for i in "${!pids[@]}"; do before[i]=$(cpu_ticks "${pids[i]}"); done
  sleep "$seconds"
  for i in "${!pids[@]}"; do
    awk -v used="$(( $(cpu_ticks "${pids[i]}") - before[i] ))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
      -v figure="${figures[i]}" 'BEGIN { printf "%s %.3f\n", figure, 100 * used / hz / s }'
    finish "${pids[i]}"
  done
}
