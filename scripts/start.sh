#!/usr/bin/env bash
# Installs what is missing, builds NUMARIX and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
step "installing packages…" setup scripts/setup.sh
step "building…" build scripts/build.sh
echo "starting NUMARIX…"
exec build/bin/numarix
