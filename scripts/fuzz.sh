#!/usr/bin/env bash
# Builds the readers' libFuzzer targets (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ (or $FUZZ_BUILD_DIR) and runs
# each for SECONDS (default 60), one target at a time, one job each, starting
# from the seed corpus in fuzz/corpus/<reader> and the kept findings in
# fuzz/regressions/<reader>. New inputs go to the build folder's corpus; at the
# end every input is replayed once. Exits non-zero on the first finding, which
# libFuzzer saves in the build folder's findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}

"$root/scripts/install-deps.sh" clang-14 libclang-rt-14-dev
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSETUP_FUZZ=ON -DSETUP_SANITIZE=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target FuzzRtf FuzzJpeg

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/fuzz/LeakSuppressions.txt}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Each input of the RTF reader must be read and laid out within a second; the
# sanitizers slow that three to five times, and a shared machine more, so the
# fuzzer allows two. A JPEG picture decodes its 4 megapixels well within ten.
declare -A timeout=([Rtf]=2 [Jpeg]=10)
for reader in Rtf Jpeg; do
  name=$(echo "$reader" | tr '[:upper:]' '[:lower:]')
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  # The first folder takes the new inputs; the others only seed.
  folders=("$corpus" "$root/fuzz/corpus/$name")
  [ -d "$root/fuzz/regressions/$name" ] && folders+=("$root/fuzz/regressions/$name")
  echo "== Fuzz$reader for ${seconds}s"
  "$build/fuzz/Fuzz$reader" -max_total_time="$seconds" -timeout="${timeout[$reader]}" \
    -rss_limit_mb=2560 -print_final_stats=1 -dict="$root/fuzz/$name.dict" \
    -artifact_prefix="$findings/" "${folders[@]}"
  echo "== Fuzz$reader: replaying $(find "${folders[@]}" -type f | wc -l) inputs"
  "$build/fuzz/Fuzz$reader" -runs=0 -timeout="${timeout[$reader]}" -rss_limit_mb=2560 "${folders[@]}"
done
