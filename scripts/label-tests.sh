# Sourced by the test stages: builds and runs the tests of a label (see cmake/TestLabels.cmake).
#   build_label_tests DIR LABEL... [-- EXTRA_TARGET...]  builds tests_LABEL (what those tests run)
#   run_label_tests DIR LABEL [CTEST_ARG...]              runs every test labelled LABEL
# run_label_tests fails when no test carries the label, when a test's executable was not built
# (ctest: "Not Run", "Could not find executable"), when a target's selection of tests matches
# none, and when a test fails. It prints how many tests it ran.

build_label_tests() {
  local dir=$1 targets=()
  shift
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    targets+=("tests_$1")
    shift
  done
  [ "${1:-}" = "--" ] && shift
  cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}" "$@"
}

run_label_tests() {
  local dir=$1 label=$2 status=0 log count
  shift 2
  log=$(mktemp)
  # The output is shown as it comes; ctest's status goes through a file of its own.
  {
    status=0
    ctest --test-dir "$dir" -L "^$label\$" --no-tests=error --output-on-failure -j "$(nproc)" \
      "$@" 2>&1 || status=$?
    echo "$status" >"$log.status"
  } | tee "$log"
  status=$(cat "$log.status")
  # ctest counts a missing executable as a failure; this says so whatever its version does.
  if grep -qE 'Not Run|Could not find executable|_NOT_BUILT' "$log"; then
    echo "$label: a selected test was not built (see above)"
    [ "$status" -eq 0 ] && status=1
  fi
  count=$(sed -n 's/^.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\)$/\2/p' "$log" | tail -1)
  echo "$label: ${count:-0} tests run in $dir"
  rm -f "$log" "$log.status"
  return "$status"
}
