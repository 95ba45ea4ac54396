#!/usr/bin/env bash
# Formats the tracked C++ sources in place with the house style (.clang-format).
# With --check it changes nothing and fails, naming the files, when one is not
# formatted; CI runs it so.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/install-deps.sh"
mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${sources[@]}"
else
  clang-format -i "${sources[@]}"
fi
