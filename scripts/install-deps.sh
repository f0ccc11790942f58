#!/usr/bin/env bash
# Installs the Debian 12 packages given, if any are missing; with none given, the ones Touchline
# builds and tests with on the desktop.
#   scripts/install-deps.sh [PACKAGE...]
set -euo pipefail

packages=("$@")
if [[ ${#packages[@]} -eq 0 ]]; then
  packages=(
    build-essential cmake ninja-build pkg-config
    libbullet-dev libglm-dev libsqlite3-dev nlohmann-json3-dev libstb-dev zlib1g-dev
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libfreetype-dev fonts-dejavu-core
    libgl1-mesa-dri libgtest-dev libgmock-dev libbenchmark-dev clang-format
    openjdk-17-jdk-headless xvfb
    clang-14
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
# Another apt run (a second script, the machine's own updates) holds the lock for a while.
$sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
  --no-install-recommends "${missing[@]}"
