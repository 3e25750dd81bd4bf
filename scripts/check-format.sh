#!/usr/bin/env bash
# Checks that every source file is laid out as the root's .clang-format says;
# prints what would change and fails otherwise. `clang-format -i FILE` mends one.
set -euo pipefail
cd "$(dirname "$0")/.."
find app bench data platform reports supplier tests window -name '*.cpp' -o -name '*.h' |
  sort | xargs clang-format --dry-run -Werror
