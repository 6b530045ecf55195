# shellcheck shell=bash
# The set-up that play, test and CI share. Source it; it moves to the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(
  # Building
  g++ cmake ninja-build ccache mold pkg-config python3 librsvg2-bin
  # Libraries
  libsdl2-dev libvorbis-dev libpango1.0-dev libcairo2-dev libsqlite3-dev libzstd-dev
  nlohmann-json3-dev libtsl-ordered-map-dev libfmt-dev libglm-dev libcurl4-openssl-dev
  libnotify-dev libglib2.0-dev libgtest-dev libgmock-dev libbenchmark-dev ca-certificates
  # Fonts for the seven languages
  fonts-quicksand fonts-noto-cjk fonts-noto-core
  # OpenGL, also without a display
  libegl1 libgl1 libgles2 libgl1-mesa-dri
)

# install_missing PACKAGE...
install_missing() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. The build needs this system's equivalents of: $*"
    return
  fi
  local package status missing=() as_root=()
  for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == *"ok installed"* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing with apt: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "That needs root, and there is no sudo." >&2; return 1; }
    as_root=(sudo)
  fi
  # One unreachable source should not stop an install that the others can serve.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# One compiler for each core, but no more than fit in memory at about 1 GB each.
build_jobs() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
  echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}

# build PRESET [TARGET]
build() {
  install_missing "${packages[@]}"
  cmake --preset "$1" --log-level=WARNING
  cmake --build --preset "$1" --parallel "$jobs" --target "${2:-all}"
}
