#!/usr/bin/env bash
# Installs the Debian packages vellum needs to build, run and test, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl1.2-dev libsdl-ttf2.0-dev fonts-dejavu-core
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xdotool x11-utils libx11-dev imagemagick
  valgrind time
  # cross build for the console and its tests under emulation (scripts/cross-arm.sh)
  g++-arm-linux-gnueabi qemu-user
)
# Fuzzing (tests/fuzz): clang, and its runtime of libFuzzer and the sanitizers (only recommended by clang).
packages+=(clang libclang-rt-dev)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
