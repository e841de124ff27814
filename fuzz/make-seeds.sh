#!/usr/bin/env bash
# Writes each fuzz target's seed corpus, fuzz/corpus/CALC/seed-*, from the texts of its model's
# test tables: every string literal there that reads as a replay token sequence becomes one input.
# Needs the fuzz targets built (scripts/fuzz-check.sh builds them into build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build-fuzz/bin}
declare -A tables=(
  [standard]="tests/standard/standard_model_test.cpp"
  [scientific]="tests/scientific/scientific_model_test.cpp"
  [programmer]="tests/programmer/programmer_model_test.cpp tests/programmer/programmer_replay_test.cpp"
  [converter]="tests/converter/converter_model_test.cpp"
  [precise]="tests/precise/ap_model_test.cpp tests/precise/precise_replay_test.cpp"
)
lines=$(mktemp)
trap 'rm -f "$lines"' EXIT
for calc in "${!tables[@]}"; do
  # shellcheck disable=SC2086
  grep -oh '"\([^"\\]\|\\.\)*"' ${tables[$calc]} | sed 's/^"//; s/"$//' | sort -u >"$lines"
  mkdir -p "fuzz/corpus/$calc"
  rm -f "fuzz/corpus/$calc"/seed-*
  NUMARIX_FUZZ_SEEDS="$lines" NUMARIX_FUZZ_SEED_DIR="fuzz/corpus/$calc" "$bin/fuzz_$calc"
done
