#!/usr/bin/env bash
# Checks every folder's #include lines against the layers' arrows: every
# library sees the whole source root, so a header-only piece included across a
# wrong arrow would compile and link. Prints each offending file:line and fails.
# The tests and the benchmark program may include anything.
set -euo pipefail
cd "$(dirname "$0")/.."

# What each folder may include besides itself, as path prefixes.
declare -A allowed=(
  [app]="window/ data/ platform/"
  [window]="reports/ supplier/ data/ platform/"
  [supplier]="data/ platform/vcl/"
  # "regin.txt" is saved through the file services, as every file is.
  [reports]="data/ platform/report/ platform/vcl/ansi.h platform/rtl/"
  [data]="platform/rtl/"
  [platform/report]="platform/vcl/ platform/rtl/"
  [platform/vcl]="platform/rtl/"
  [platform/rtl]=""
  [platform/rtl/fault_plan]="platform/rtl/"
)
# Folders that know nothing of Qt: their tests link no Qt at all.
without_qt=(data platform/rtl)
project_folders='app|window|supplier|reports|data|platform|tests|bench'

status=0
for folder in "${!allowed[@]}"; do
  for file in "$folder"/*.cpp "$folder"/*.h; do
    [ -e "$file" ] || continue
    while IFS=: read -r line text; do
      [[ "$text" =~ include[[:space:]]*[\<\"]([^\">]*) ]] || continue
      target=${BASH_REMATCH[1]}
      ok=1
      if [[ "$target" == *..* ]]; then
        ok=0
      elif [[ "$target" =~ ^($project_folders)/ ]]; then
        ok=0
        for prefix in "$folder/" ${allowed[$folder]}; do
          [[ "$target" == "$prefix"* ]] && ok=1
        done
      elif [[ "$target" =~ ^Q && " ${without_qt[*]} " == *" $folder "* ]]; then
        ok=0
      fi
      if [ "$ok" -eq 0 ]; then
        echo "$file:$line: $folder may not include $target" >&2
        status=1
      fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" || true)
  done
done
exit "$status"
