#!/usr/bin/env bash
# Installs the Debian 12 packages Touchline builds with, if any are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libbullet-dev libglm-dev libsqlite3-dev nlohmann-json3-dev libstb-dev
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libfreetype-dev fonts-dejavu-core
  libgl1-mesa-dri libgtest-dev libgmock-dev libbenchmark-dev clang-format
  openjdk-17-jdk-headless xvfb
  clang-14
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
