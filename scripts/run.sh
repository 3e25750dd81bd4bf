#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on a fresh copy of
# the sample diskette in examples/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target tamirel
diskette=$(mktemp -d "${TMPDIR:-/tmp}/tamirel-diskette.XXXXXX")
cp -r examples/. "$diskette"
echo "Sample diskette copied to $diskette"
cd "$diskette"
exec "$OLDPWD/build/app/tamirel"
