#!/usr/bin/env bash
# The monkey stage: random real input on every calculator window (and the home window, the
# history windows and the About box they open) under AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-fuzz/ (as scripts/fuzz-check.sh configures it), each window
# in an Xvfb server of its own for a fixed time and at least a number of events. A finding prints
# its seed, its events and the command line that runs them again; each window's events per second
# and its events by kind are printed either way.
#   NUMARIX_MONKEY_SECONDS     seconds per window (default 20)
#   NUMARIX_MONKEY_MIN_EVENTS  events per window at least (default 500): a window goes on past
#                              its time until it has them, for at most three times as long, and
#                              fails with fewer
#   NUMARIX_MONKEY_SEED        the seed (default: a new one each run, printed)
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/clang-build.sh
configure_fuzz_build
cmake --build build-fuzz -j "$(nproc)" --target test_gui_monkey numarix-replay
# One window per calculator numarix-replay knows; the monkey names its runs the same way.
mapfile -t windows < <(build-fuzz/bin/numarix-replay --list)
if [ ${#windows[@]} -eq 0 ]; then
  echo "numarix-replay --list names no calculator"
  exit 1
fi

export NO_AT_BRIDGE=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export NUMARIX_MONKEY_SEED=${NUMARIX_MONKEY_SEED:-$((RANDOM * 32768 + RANDOM))}
export NUMARIX_MONKEY_MIN_EVENTS=${NUMARIX_MONKEY_MIN_EVENTS:-500}
logs=build-fuzz/monkey
rm -rf "$logs"
mkdir -p "$logs"
failed=()
for window in "${windows[@]}"; do
  if ! xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build-fuzz/bin/test_gui_monkey \
      --gtest_filter="*/$window" >"$logs/$window.log" 2>&1; then
    failed+=("$window")
    sed -n '/^numarix-monkey: FINDING/,$p' "$logs/$window.log" | head -60
    grep -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error' "$logs/$window.log" | head -5 || true
  fi
  grep -h '^numarix-monkey: the ' "$logs/$window.log" || true
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "monkey findings in: ${failed[*]} (logs in $logs)"
  exit 1
fi
echo "monkey: ${#windows[@]} windows passed"
