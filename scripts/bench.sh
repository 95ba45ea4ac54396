#!/usr/bin/env bash
# Benchmarks of the Setup program against a bare Qt program (bench/BareSetup),
# in alternating rounds on a virtual desktop (Xvfb + openbox), plus in-process
# figures and the team's build and test times. Prints one table and writes
# build/bench/report.json. See docs/PERFORMANCE.md.
#
#   scripts/bench.sh [--rounds N] [--reshows N] [--no-loop]
#     --rounds N   start rounds, and hover rounds quiet and again busy, each
#                  starting every program of its kind once (default 12)
#     --reshows N  re-shows of the popup in each program of a hover round
#                  (default 40: the 90th percentile of a round is then decided
#                  by its four slowest, not by two)
#     --no-loop    leave out the clean build and test suite times (they take minutes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=$build/bench
rounds=12
reshows=40
loop=1
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --reshows) reshows=$2; shift 2 ;;
    --no-loop) loop=0; shift ;;
    *) echo "usage: $0 [--rounds N] [--reshows N] [--no-loop]" >&2; exit 2 ;;
  esac
done

"$root/scripts/install-deps.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$out/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
cmake --build "$out/release" --parallel "$(nproc)" \
  --target Settings BareSetup ScreenProbe LookChangeBench PopupPaintBench JpegDecodeBench PlanPdfBench BenchReport >/dev/null
bin=$out/release
samples=$out/samples.txt
: >"$samples"

# Every sample line "name value" of a run goes to the samples as "side.name value".
collect() {
  local side=$1
  shift
  "$@" | sed "s/^/$side./" >>"$samples"
}
# The same with the round after each line ("side.name value round=N"): the
# report compares such figures with the baseline's of the same round.
collect_round() {
  local side=$1 round=$2
  shift 2
  "$@" | sed "s/^/$side./; s/\$/ round=$round/" >>"$samples"
}

started=()
busy=()
end() { kill "$1" 2>/dev/null && wait "$1" 2>/dev/null || true; }
# One busy process per core, the load of the busy hover rounds.
start_busy() {
  for _ in $(seq "$(nproc)"); do
    yes >/dev/null &
    busy+=("$!")
  done
}
stop_busy() {
  local pid
  for pid in "${busy[@]}"; do end "$pid"; done
  busy=()
}
cleanup() {
  stop_busy
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do end "${started[i]}"; done
}
trap cleanup EXIT

# shellcheck source=scripts/virtual-desktop.sh
source "$root/scripts/virtual-desktop.sh"
start_virtual_desktop "$out/runtime"

probe=("$bin/bench/ScreenProbe" --photo "$root/assets/CardPhotograph.jpg")
run_setup() { collect setup "${probe[@]}" -- "$bin/app/Settings"; }
run_bare() { collect bare "${probe[@]}" -- "$bin/bench/BareSetup"; }
# The baseline of the memory: Setup shows its help window (and holds its
# support window) by the time the memory is read, the bare program then too.
run_bare_help() { collect bare_help "${probe[@]}" -- "$bin/bench/BareSetup" --help-windows; }
for ((round = 1; round <= rounds; round++)); do
  echo "start round $round of $rounds" >&2
  if ((round % 2)); then
    run_setup; run_bare; run_bare_help
  else
    run_bare_help; run_bare; run_setup
  fi
done

# The popup, hovered in rounds under a load ("quiet" or "busy"), the figures of
# each round kept apart. Setup builds its popup when it is first needed; the
# baseline of the first show builds its tool window at the first enter (and
# is shown once), the baseline of the re-shows at its start.
hover=("${probe[@]}" --popup --reshows "$reshows")
hover_setup() {
  collect_round "hover.$1.setup" "$2" "${hover[@]}" --close-window "Instructions for Settings utility" \
    -- "$bin/app/Settings"
}
hover_bare_enter() {
  collect_round "hover.$1.bare_enter" "$2" "${probe[@]}" --popup --reshows 0 \
    -- "$bin/bench/BareSetup" --tool-window-at-enter
}
hover_bare_tool() {
  collect_round "hover.$1.bare_tool" "$2" "${hover[@]}" -- "$bin/bench/BareSetup" --tool-window
}
hover_rounds() {
  local load=$1 round
  for ((round = 1; round <= rounds; round++)); do
    echo "hover round $round of $rounds, $load" >&2
    if ((round % 2)); then
      hover_setup "$load" $round; hover_bare_enter "$load" $round; hover_bare_tool "$load" $round
    else
      hover_bare_tool "$load" $round; hover_bare_enter "$load" $round; hover_setup "$load" $round
    fi
  done
}
hover_rounds quiet
start_busy
hover_rounds busy
stop_busy

# Instructions of the main thread until the first frame reaches the screen:
# repeatable where the wall-clock figures are not (needs valgrind).
if command -v valgrind >/dev/null; then
  for side in setup bare; do
    program=$bin/app/Settings
    [ $side = bare ] && program=$bin/bench/BareSetup
    rm -f "$out"/callgrind.$side.*
    "${probe[@]}" --hold 3000 -- valgrind --tool=callgrind --separate-threads=yes --dump-after='QBackingStore::flush*' \
      --callgrind-out-file="$out/callgrind.$side.%p" "$program" >/dev/null 2>&1
    first=$(ls "$out"/callgrind.$side.*.1-01)
    awk -v side=$side '/^totals:/ { printf "%s.first_frame_minstr %.1f\n", side, $2 / 1e6 }' "$first" >>"$samples"
  done
fi

QT_QPA_PLATFORM=offscreen collect look "$bin/bench/LookChangeBench"
QT_QPA_PLATFORM=offscreen collect paint "$bin/bench/PopupPaintBench"
collect decode "$bin/bench/JpegDecodeBench"
QT_QPA_PLATFORM=offscreen collect plan "$bin/bench/PlanPdfBench"

now() { date +%s.%N; }
since() { awk -v begin="$1" -v end="$(now)" 'BEGIN { printf "%.1f", end - begin }'; }
if ((loop)); then
  echo "clean build and test suite (--no-loop leaves them out)" >&2
  clean=$out/clean
  rm -rf "$clean"
  begin=$(now)
  CCACHE_DISABLE=1 cmake -S "$root" -B "$clean" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  CCACHE_DISABLE=1 cmake --build "$clean" --parallel "$(nproc)" >/dev/null
  echo "loop.clean_build_s $(since "$begin")" >>"$samples"
  begin=$(now)
  env -u DISPLAY ctest --test-dir "$clean" --timeout 600 >"$out/test-suite.log" 2>&1 || echo "some tests failed: $out/test-suite.log" >&2
  echo "loop.test_suite_s $(since "$begin")" >>"$samples"
fi

"$bin/bench/BenchReport" "$samples" "$out/report.json"
echo "JSON: $out/report.json"
