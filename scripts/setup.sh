#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing, packaging and playing Zarnix need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache lld
  clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libgl-dev libgl1-mesa-dri libglx-mesa0
  libpng-dev zlib1g-dev
  libfontconfig-dev libfreetype-dev
  libopenmpt-dev
  libcurl4-openssl-dev
  libcpp-httplib-dev libsqlite3-dev libpq-dev postgresql chromium
  libcairo2-dev
  fonts-aenigma fonts-bebas-neue fonts-yanone-kaffeesatz fonts-dejavu-core fonts-liberation2
  xvfb xauth x11-apps xdotool python3
  appstream desktop-file-utils dpkg-dev lintian file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
