#!/usr/bin/env bash
# The ThreadSanitizer stage: builds the worker thread, the thread pool, the arbitrary-precision
# model and its window with clang under ThreadSanitizer in build-tsan/, then runs the worker's and
# the pool's tests, the parallel prime searches and products, the model's cancel tests (another
# thread cancels mid-work) and every real-window test of the arbitrary-precision window (long
# commands, Escape and Cancel, closing mid-command, two windows computing at once).
# Any report fails the stage; the count of reports is printed either way.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(test_job_thread test_precise precise_bignum_test test_gui_precise)
tests='^(JobThread|ApWindowTest|ParallelPrimeTest|ParallelProductCancel)\.|Cancelled(Midway|Beforehand)'
tests+='|^ApModelEntryPoint\.|^Threads/Pool\.|^Near/PrimeSearch\.|^Sizes/ParallelProduct\.'

source scripts/clang-build.sh
configure_clang_build build-tsan -DNUMARIX_TSAN=ON
cmake --build build-tsan -j "$(nproc)" --target "${targets[@]}"

# Reports go to files of their own, so that they are counted whichever test made them; the
# suppressions name third-party frames only (GLib and GTK, which ThreadSanitizer does not see
# synchronise).
reports=build-tsan/reports
rm -rf "$reports"
mkdir -p "$reports"
export TSAN_OPTIONS="suppressions=$PWD/tests/tsan.supp:log_path=$PWD/$reports/tsan:second_deadlock_stack=1:halt_on_error=0:exitcode=66"
export NO_AT_BRIDGE=1
status=0
ctest --test-dir build-tsan -R "$tests" --output-on-failure -j "$(nproc)" || status=$?
count=$(cat "$reports"/tsan.* 2>/dev/null | grep -c '^WARNING: ThreadSanitizer' || true)
ran=$(ctest --test-dir build-tsan -N -R "$tests" | sed -n 's/^Total Tests: //p')
echo "ThreadSanitizer: $ran tests, $count reports"
if [ "$count" -gt 0 ]; then
  cat "$reports"/tsan.* | head -80
  exit 1
fi
exit "$status"
