#!/usr/bin/env bash
# The test stages run what their labels select and fail on anything they could not run: builds a
# small project of two Google Test targets with the labels of cmake/TestLabels.cmake in a scratch
# folder, then runs scripts/label-tests.sh over a table of cases (a test binary removed after the
# build, a label no test carries, a filter that selects nothing, a failing test) and checks that
# each passes or fails as it should.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap '[ -n "${LABEL_TEST_KEEP:-}" ] || rm -rf "$scratch"' EXIT
source "$repo/scripts/label-tests.sh"

mkdir -p "$scratch/src"
cat >"$scratch/src/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.22)
project(labels LANGUAGES CXX)
enable_testing()
find_package(GTest REQUIRED)
include("$repo/cmake/TestLabels.cmake")
set(TWO_FILTERS "Two.*" CACHE STRING "")
foreach(name one two)
  add_executable(test_\${name} \${name}.cpp)
  target_link_libraries(test_\${name} PRIVATE GTest::gtest GTest::gtest_main)
endforeach()
numarix_label_tests(test_one LABELS unit)
numarix_label_tests(test_two LABELS unit tsan FILTERS \${TWO_FILTERS})
add_executable(helper helper.cpp)
add_test(NAME helper_runs COMMAND helper)
set_tests_properties(helper_runs PROPERTIES LABELS unit)
numarix_label_needs(helper LABELS unit)
numarix_label_targets()
CMAKE
cat >"$scratch/src/one.cpp" <<'CPP'
#include <gtest/gtest.h>
#include <cstdlib>
TEST(One, Passes) { EXPECT_EQ(std::getenv("LABEL_TEST_FAIL"), nullptr); }
CPP
cat >"$scratch/src/two.cpp" <<'CPP'
#include <gtest/gtest.h>
TEST(Two, Passes) { SUCCEED(); }
TEST(Other, Passes) { SUCCEED(); }
CPP
echo 'int main() { return 0; }' >"$scratch/src/helper.cpp"

build=$scratch/build
cmake -S "$scratch/src" -B "$build" -G Ninja >/dev/null
build_label_tests "$build" unit >/dev/null

failures=0
# check NAME EXPECTED(pass|fail) LABEL [SAYS]: runs the label's tests as a stage does; the
# output must contain SAYS (an extended regular expression).
check() {
  local name=$1 expected=$2 label=$3 says=${4:-} got=pass
  run_label_tests "$build" "$label" >"$scratch/$name.log" 2>&1 || got=fail
  if [ -n "$says" ] && ! grep -qE "$says" "$scratch/$name.log"; then
    echo "WRONG: $name: the output does not say /$says/; it is:"
    sed 's/^/    /' "$scratch/$name.log"
    failures=$((failures + 1))
  elif [ "$got" = "$expected" ]; then
    echo "ok: $name ($got)"
  else
    echo "WRONG: $name: expected $expected, got $got; its output:"
    sed 's/^/    /' "$scratch/$name.log"
    failures=$((failures + 1))
  fi
}
binary() { echo "$build/$1"; }

# name                               expected  label  says
check all_built_unit                 pass      unit   '^unit: 3 tests run'
check all_built_tsan                 pass      tsan   '^tsan: 1 tests run'
check label_no_test_carries          fail      gui    'No tests were found'
LABEL_TEST_FAIL=1 check failing_test fail      unit   'One.Passes .*Failed'

# A test binary missing from the build: its tests still count under every label it has.
for target in test_one test_two helper; do
  mv "$(binary $target)" "$scratch/saved"
  check "${target}_not_built_unit" fail unit 'a selected test was not built'
  if [ "$target" = test_two ]; then
    check "${target}_not_built_tsan" fail tsan 'a selected test was not built'
  fi
  mv "$scratch/saved" "$(binary $target)"
done
check rebuilt_unit pass unit

# A selection that matches no test of its target fails, even beside one that does.
cmake "$build" "-DTWO_FILTERS=Two.*;Nothing.*" >/dev/null
check filter_selects_nothing_tsan fail tsan 'no test of test_two matches the filter Nothing'
cmake "$build" "-DTWO_FILTERS=Two.*" >/dev/null
check filter_selects_some_tsan pass tsan '^tsan: 1 tests run'

if [ "$failures" -gt 0 ]; then
  echo "$failures cases wrong"
  exit 1
fi
echo "all cases right"
