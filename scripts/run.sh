#!/usr/bin/env bash
# Installs what is missing, builds, and starts the Setup program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

"$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MSG
There is no display to show the Setup window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
The program is built: $build/app/Settings
To run it on a virtual display, use:
    xvfb-run -a -s "-screen 0 1280x1024x24" $root/scripts/run.sh
MSG
  exit 1
fi
exec "$build/app/Settings"
