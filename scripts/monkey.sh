#!/usr/bin/env bash
# Runs the in-process monkey test (tests/app/tst_Monkey.cpp) for STEPS steps
# of the random stream SEED, e.g. to replay a failing run or for long runs:
#     scripts/monkey.sh 100000 7
# Builds first (into build/, or $BUILD_DIR). Prints every step with MONKEY_VERBOSE=1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
if [ $# -ne 2 ]; then
  echo "usage: $0 STEPS SEED" >&2
  exit 2
fi

"$root/scripts/build.sh" >/dev/null
# Qt Test ends a test function after 5 minutes unless told otherwise.
QT_QPA_PLATFORM=offscreen MONKEY_STEPS=$1 MONKEY_SEED=$2 QTEST_FUNCTION_TIMEOUT=86400000 \
  "$build/tests/tst_Monkey"
