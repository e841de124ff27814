#!/usr/bin/env bash
# Installs what is missing, builds NUMARIX and runs its tests. Extra arguments go to ctest (for
# example -L unit).
#
#   scripts/test.sh           the developer's loop: the build and every test of it, headless unit
#                             tests (the clang-format check among them), the real-window tests
#                             (each in its own Xvfb server) and the stage scripts' own test
#   scripts/test.sh --full    what CI runs: the above, then the packaging check, the sanitizer
#                             stage (the tests labelled unit and the fuzz targets under ASan and
#                             UBSan), the ThreadSanitizer stage (the tests labelled tsan) and the
#                             monkey on the real windows
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
full=false
if [ "${1:-}" = "--full" ]; then
  full=true
  shift
fi

# stage NAME COMMAND...: runs one stage and says how long it took and whether it failed. The
# stages after a failed one still run (each says what it found); the run fails at the end.
failed_stages=()
stage() {
  local name="$1" started=$SECONDS status=0
  shift
  "$@" || status=$?
  if [ "$status" -eq 0 ]; then
    echo "$name: $((SECONDS - started)) s"
  else
    echo "$name: $((SECONDS - started)) s, FAILED (status $status)"
    failed_stages+=("$name")
  fi
}

step "installing packages…" setup scripts/setup.sh
stage "build" step "building…" build scripts/build.sh
if [ ${#failed_stages[@]} -gt 0 ]; then
  exit 1
fi

echo "running tests…"
export NO_AT_BRIDGE=1
stage "tests" ctest --test-dir build --no-tests=error --output-on-failure -j "$(nproc)" "$@"

if $full; then
  # The Debian package is built, validated, installed with apt, started under Xvfb and removed.
  stage "packaging check" scripts/package-check.sh
  # The tests labelled unit under AddressSanitizer and UndefinedBehaviorSanitizer, then each
  # calculator model's fuzz target for a fixed time.
  stage "sanitizers and fuzzing" scripts/fuzz-check.sh
  # The tests labelled tsan: the worker, the pool, the arbitrary-precision model's parallel and
  # cancel tests and its real windows.
  stage "ThreadSanitizer" scripts/tsan-check.sh
  # Random real input on every window, in the sanitizer build of the stage before last.
  stage "monkey" scripts/monkey-check.sh
fi
if [ ${#failed_stages[@]} -gt 0 ]; then
  echo "failed stages: ${failed_stages[*]}"
  exit 1
fi
