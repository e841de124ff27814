#!/usr/bin/env bash
# The sanitizer stage: builds with clang under AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/ every test labelled "unit" (cmake/TestLabels.cmake: the target tests_unit builds
# what they run) and the fuzz targets, runs those tests there, then each fuzz target for a fixed
# time over its corpus. A test that was not built fails the stage, as does a finding, which
# prints its reproducer as a numarix-replay command line.
#   NUMARIX_FUZZ_SECONDS   seconds per target (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${NUMARIX_FUZZ_SECONDS:-60}

source scripts/clang-build.sh
source scripts/label-tests.sh
configure_fuzz_build
build_label_tests build-fuzz unit -- numarix-replay
# Every calculator numarix-replay knows has its target, fuzz_<name>.
mapfile -t calculators < <(build-fuzz/bin/numarix-replay --list)
if [ ${#calculators[@]} -eq 0 ]; then
  echo "numarix-replay --list names no calculator"
  exit 1
fi
cmake --build build-fuzz -j "$(nproc)" --target "${calculators[@]/#/fuzz_}"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
run_label_tests build-fuzz unit

artifacts=build-fuzz/findings
rm -rf "$artifacts"
mkdir -p "$artifacts"
failed=()
for calc in "${calculators[@]}"; do
  target=build-fuzz/bin/fuzz_$calc
  # New inputs go to a scratch folder, so the committed corpus stays as it is.
  scratch=$(mktemp -d)
  echo "fuzz_$calc: ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=300 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$calc-" "$scratch" "fuzz/corpus/$calc" \
      >"$artifacts/$calc.log" 2>&1; then
    failed+=("$calc")
    grep -E '^numarix-fuzz|runtime error|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)' \
      "$artifacts/$calc.log" | head -20 || true
    for input in "$artifacts/$calc"-*; do
      [ -f "$input" ] || continue
      echo "reproducer ($input):"
      NUMARIX_FUZZ_PRINT=1 "$target" -runs=1 "$input" 2>&1 | grep '^numarix-replay' | tail -1 || true
    done
  fi
  grep -E '^stat::number_of_executed_units' "$artifacts/$calc.log" | sed "s/^/  $calc /" || true
  rm -rf "$scratch"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz findings in: ${failed[*]} (inputs and logs in $artifacts)"
  exit 1
fi
echo "fuzz: ${#calculators[@]} passed, 0 failed"
