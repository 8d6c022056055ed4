# Shared by the scripts: installs what is missing from Debian's packages, configures and builds.
# Sourced, not run.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Everything the game needs to build, run and be tested, by Debian package name.
kivandi_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libsdl2-dev libsndfile1-dev libfluidsynth-dev timgm6mb-soundfont
  fonts-liberation fonts-dejavu-core
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick libx11-dev python3 openbox
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
  local missing=()
  for pkg in "${kivandi_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIR [cmake options...]: configures (once) and builds the whole project in DIR.
build_project() {
  local dir=$1
  shift
  cmake -S "$repo_root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

# Starts a private X server and sets DISPLAY; it ends with the calling shell.
start_virtual_display() {
  local display
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  # -noreset: by default the server resets whenever its last client leaves, and a program that connects
  # during the reset fails to start ("could not connect to display") - between two tests, say.
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null' EXIT
  export DISPLAY=$display
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "Xvfb did not start on $display" >&2
  return 1
}
