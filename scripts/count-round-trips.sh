#!/usr/bin/env bash
# Counts the X round trips and the waits for the window manager between the
# pointer reaching the ClockA circle and its popup on the screen, and back.
# The program runs under xtrace on a virtual desktop of its own (Xvfb,
# 1280 x 1024), moved by bench/ScreenProbe as scripts/bench.sh moves it;
# scripts/round-trips.py reads the trace and prints a Markdown table.
#
#   scripts/count-round-trips.sh [--wm openbox|xfwm4] [--reshows N] [--trace FILE] [program [arguments]]
#     --wm NAME     the window manager (default openbox)
#     --reshows N   shows after the first (default 5)
#     --trace FILE  where the trace goes (default build/bench/round-trips.trace;
#                   beside it ScreenProbe's figures, FILE.probe, and what the
#                   probe, xtrace and the program wrote on their error output,
#                   FILE.log)
# Without a program: build/bench/release/app/Settings. A program named
# Settings has its instructions window closed first, as in scripts/bench.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${BUILD_DIR:-$root/build}/bench
wm=openbox
reshows=5
trace=$out/round-trips.trace
while [ $# -gt 0 ]; do
  case $1 in
    --wm) wm=$2; shift 2 ;;
    --reshows) reshows=$2; shift 2 ;;
    --trace) trace=$2; shift 2 ;;
    --*) echo "usage: $0 [--wm openbox|xfwm4] [--reshows N] [--trace FILE] [program [arguments]]" >&2; exit 2 ;;
    *) break ;;
  esac
done
program=("$@")
[ ${#program[@]} -eq 0 ] && program=("$out/release/app/Settings")

"$root/scripts/install-deps.sh"
probe=$out/release/bench/ScreenProbe
if [ ! -x "$probe" ] || [ ! -x "${program[0]}" ]; then
  cmake -S "$root" -B "$out/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$out/release" --target ScreenProbe Settings BareSetup >/dev/null
fi
mkdir -p "$out" "$(dirname "$trace")"
# xtrace adds to an existing file.
rm -f "$trace"

started=()
cleanup() {
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    kill "${started[i]}" 2>/dev/null && wait "${started[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT

# shellcheck source=scripts/virtual-desktop.sh
source "$root/scripts/virtual-desktop.sh"
start_virtual_desktop "$out/runtime" "$wm"

# xtrace's display: a free number well above the real one (xtrace takes no lock).
fake=$((display + 100))
while [ -e "/tmp/.X11-unix/X$fake" ] || [ -e "/tmp/.X$fake-lock" ]; do
  fake=$((fake + 1))
done
close=()
[ "$(basename "${program[0]}")" = Settings ] && close=(--close-window "Instructions for Settings utility")
# xtrace does not pass on file descriptors, which Qt's shared-memory images
# need (the program's connection broke now and then): the images go through
# the protocol instead, the same for every program traced.
QT_XCB_NO_MITSHM=1 "$probe" --photo "$root/assets/CardPhotograph.jpg" --popup --reshows "$reshows" "${close[@]}" -- \
  xtrace -n -D ":$fake" -d ":$display" --timestamps -o "$trace" -- "${program[@]}" >"$trace.probe" 2>"$trace.log" ||
  { cat "$trace.log" >&2; exit 1; }

python3 "$root/scripts/round-trips.py" --shows $((reshows + 1)) "$trace"
