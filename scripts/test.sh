#!/usr/bin/env bash
# Installs what is missing, builds NUMARIX and runs every test: headless unit tests and GUI tests,
# each GUI test in its own Xvfb server. Extra arguments go to ctest (for example -L unit).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
step "installing packages…" setup scripts/setup.sh
step "building…" build scripts/build.sh

# Packaging check (full runs only, as CI makes them): the Debian package is built, validated,
# installed with apt, started under Xvfb and removed again.
if [ $# -eq 0 ]; then
  scripts/package-check.sh
fi

echo "running tests…"
export NO_AT_BRIDGE=1
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"

# Sanitizer stage, on a full run only: the unit tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each calculator model's fuzz target for a fixed time.
if [ $# -eq 0 ]; then
  scripts/fuzz-check.sh
fi
