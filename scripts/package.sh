#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package of the
# program. Prints the package's path, and nothing else, on standard output:
#   sudo dpkg -i "$(./scripts/package.sh)"
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
packages=$build/packages

"$root/scripts/build.sh" "$@" >&2
rm -f "$packages"/*.deb
cpack --config "$build/CPackConfig.cmake" -B "$packages" >&2
deb=("$packages"/*.deb)
echo "${deb[0]}"
