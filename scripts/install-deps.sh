#!/usr/bin/env bash
# Installs from Debian's archive whatever the build and the tests need and is missing.
set -euo pipefail
# clang and its runtime libraries (libFuzzer, the sanitizers) build the fuzz targets;
# Xvfb and xdotool run the program on a display of its own that a test ends. The print
# service's server, its commands, the filters of its generic PostScript driver and ghostscript run
# the tests that print to a real queue; the report engine links the service's client library.
# clang-format checks the layout of the sources.
packages=(cmake g++ make qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation2 poppler-utils
  clang libclang-rt-dev xvfb xdotool cups cups-client cups-daemon cups-filters
  cups-filters-core-drivers ghostscript libcups2-dev clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
