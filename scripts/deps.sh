#!/usr/bin/env bash
# Installs the Debian packages Huck builds and runs with. Quiet and quick when all are present.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  libglm-dev nlohmann-json3-dev libsdl2-dev libbullet-dev libstb-dev libcli11-dev libopenal-dev
  libegl-dev libgles-dev libgl1-mesa-dev libgl1-mesa-dri
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-roboto xvfb xauth xdotool
  dpkg-dev file desktop-file-utils appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
