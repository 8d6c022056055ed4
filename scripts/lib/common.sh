# Shared by the scripts: installs what is missing from Debian's packages, configures and builds.
# Sourced, not run.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# What building and playing the game needs, by Debian package name.
game_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libsdl2-dev libsndfile1-dev libfluidsynth-dev timgm6mb-soundfont
  fonts-liberation fonts-dejavu-core
)
# A virtual X server and a screenshot, for running the game where there is no display.
virtual_display_packages=(xvfb xauth x11-utils imagemagick)
# What the test suite needs besides: the test frameworks, the programs the tests call (xdotool,
# awk, mount, the desktop-file and AppStream validators, lintian, the openbox window manager), and
# what cpack needs to work out the package's library dependencies (dpkg-shlibdeps, file).
test_packages=(
  googletest libgtest-dev
  "${virtual_display_packages[@]}" xdotool
  mawk mount desktop-file-utils appstream lintian dpkg-dev file openbox
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_missing_packages PACKAGE...: installs those of the packages that are not installed yet.
install_missing_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_project DIR TARGET [cmake options...]: configures DIR and builds TARGET there ("all", or "game"
# for the programs and their data alone).
build_project() {
  local dir=$1 target=$2
  shift 2
  cmake -S "$repo_root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" --target "$target" -j"$(nproc)"
}

# Starts a private X server and sets DISPLAY; it ends with the calling shell.
start_virtual_display() {
  local number_file
  number_file=$(mktemp)
  # The server picks a free display number itself (-displayfd) and writes it once it takes clients: a
  # number that merely looks free here may be held by a server in another root (a chroot's /tmp hides
  # its socket file, not its abstract socket), and our clients would end up on that server.
  # -noreset: by default the server resets whenever its last client leaves, and a program that connects
  # during the reset fails to start ("could not connect to display") - between two tests, say.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null' EXIT
  for _ in $(seq 100); do
    if [ -s "$number_file" ]; then
      export DISPLAY=":$(head -n 1 "$number_file")"
      rm -f "$number_file"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number_file"
  echo "Xvfb did not start" >&2
  return 1
}
