#!/usr/bin/env bash
# Makes the Debian package of NUMARIX with one command: installs what is missing, builds in
# build/ and runs CPack there. The last line printed is the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
step "installing packages…" setup scripts/setup.sh package
step "building…" build scripts/build.sh
step "making the package…" cpack bash -c 'cd build && cpack -G DEB'
version="$(build/bin/numarix --version | cut -d ' ' -f 2)"
deb="build/numarix_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "package: $deb was not made" >&2; exit 1; }
echo "$(pwd)/$deb"
