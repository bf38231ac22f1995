#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests and the benchmarks need.
# Packages already present are skipped, so a second run costs nothing.
set -euo pipefail
packages=(
  cmake ninja-build g++ clang-14 libclang-rt-14-dev pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-translations-l10n qt6-svg-dev libgl-dev
  libsqlite3-dev sqlite3 libxlsxwriter-dev libsodium-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth imagemagick poppler-utils unzip fonts-liberation2 fonts-dejavu-core openssl
  openbox xdotool x11-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
