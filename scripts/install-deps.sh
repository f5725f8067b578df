#!/usr/bin/env bash
# Installs the Debian packages Vexley needs, one list per purpose:
#
#   install-deps.sh run    building the game and playing it (`make run`)
#   install-deps.sh test   everything: the game, its tests, benchmarks and
#                          fuzzers, the install check and the screenshot
#                          scripts (`make test`; the default)
#
# Does nothing when every package of the chosen lists is already installed.
set -euo pipefail

# Compiling the game: the compiler and build tools, and Qt's development
# files for every Qt module the game links (Charts needs Qt's OpenGL ones).
build_packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev
)
# Playing it: the SQLite driver of the round history and the faces the
# screens' lettering is drawn in.
run_packages=(
  libqt6sql6-sqlite
  fonts-liberation2 fonts-dseg fonts-lato fonts-comfortaa
)
# The tests and benchmarks, the check of the desktop entry and AppStream
# metadata, and a cache that makes a second build cheap.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream ccache
)
# The libFuzzer harnesses build with clang and its sanitizer runtime.
fuzz_packages=(clang libclang-rt-14-dev)
# Playing the game in an X server of its own: screenshots and start-up times.
screen_packages=(xvfb xauth xdotool x11-utils imagemagick)

purpose=${1:-test}
case $purpose in
  run) packages=("${build_packages[@]}" "${run_packages[@]}") ;;
  test)
    packages=("${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}"
              "${fuzz_packages[@]}" "${screen_packages[@]}")
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
