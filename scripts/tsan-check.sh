#!/usr/bin/env bash
# The ThreadSanitizer stage: builds with clang under ThreadSanitizer in build-tsan/ every test
# labelled "tsan" (the tests a test target names with THREADS in its CMakeLists: the worker's and
# the pool's tests, the parallel prime searches and products, the model's cancel tests, where
# another thread cancels mid-work, and every real-window test of the arbitrary-precision window:
# long commands, Escape and Cancel, closing mid-command, two windows computing at once), then runs
# them. Any report fails the stage, as do no tests at all, a test that was not built and a THREADS
# filter that selects nothing; the count of tests and reports is printed either way.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/clang-build.sh
source scripts/label-tests.sh
configure_clang_build build-tsan -DNUMARIX_TSAN=ON
build_label_tests build-tsan tsan

# Reports go to files of their own, so that they are counted whichever test made them; the
# suppressions name third-party frames only (GLib and GTK, which ThreadSanitizer does not see
# synchronise).
reports=build-tsan/reports
rm -rf "$reports"
mkdir -p "$reports"
export TSAN_OPTIONS="suppressions=$PWD/tests/tsan.supp:log_path=$PWD/$reports/tsan:second_deadlock_stack=1:halt_on_error=0:exitcode=66"
export NO_AT_BRIDGE=1
status=0
run_label_tests build-tsan tsan || status=$?
count=$(cat "$reports"/tsan.* 2>/dev/null | grep -c '^WARNING: ThreadSanitizer' || true)
ran=$(ctest --test-dir build-tsan -N -L '^tsan$' | sed -n 's/^Total Tests: //p')
echo "ThreadSanitizer: ${ran:-0} tests, $count reports"
if [ "$count" -gt 0 ]; then
  cat "$reports"/tsan.* | head -80
  exit 1
fi
exit "$status"
