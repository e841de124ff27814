#!/usr/bin/env bash
# Checks NUMARIX as a person installing it meets it: builds the Debian package, validates its
# desktop entry and AppStream data, runs lintian, starts the program installed with
# `cmake --install` to a folder, installs the package with apt, starts the installed numarix under
# Xvfb and checks its home window with every picture and its icon, then removes the package and
# checks that none of its files is left. Needs root or sudo (apt).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
started=$SECONDS

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y "$@"
}

work="$(mktemp -d)"
installed=""
cleanup() {
  if [ -n "$installed" ]; then apt_get purge numarix >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

step "packaging: installing the validators…" setup-package-check scripts/setup.sh package-check
deb="$(scripts/package.sh | tail -n 1)"
echo "packaging: made $deb ($(du -k "$deb" | cut -f 1) KiB)"

validate() {
  dpkg-deb -x "$deb" "$work/root" || return 1
  local entries=("$work"/root/usr/share/applications/*.desktop)
  local metainfo=("$work"/root/usr/share/metainfo/*.metainfo.xml)
  # desktop-file-validate reports warnings with exit status 0: any output is a failure.
  local report
  report="$(desktop-file-validate "${entries[@]}" 2>&1)"
  echo "desktop-file-validate ${entries[*]##*/}: ${report:-no error, no warning}"
  [ -z "$report" ] || return 1
  report="$(appstreamcli validate --no-net "${metainfo[@]}" 2>&1)" || { echo "$report"; return 1; }
  echo "appstreamcli validate --no-net ${metainfo[*]##*/}: $report"
  # Warnings leave the validation successful; the package takes none.
  ! grep -q '^W:' <<<"$report"
}
step "packaging: validating the desktop entry and AppStream data…" validate validate
sed 's/^/  /' "$steps_logs/validate.log"

# Errors fail the check; warnings and infos are shown (the README explains those that stay).
step "packaging: lintian…" lintian lintian --fail-on error --display-info "$deb"
tags="$(grep -v 'running with root privileges' "$steps_logs/lintian.log" || true)"
sed 's/^/  /' <<<"${tags:-no error, no warning, no info}"

run_installed() {
  local exe="$1" resources="$2" expected
  expected="NUMARIX $(build/bin/numarix --version | cut -d ' ' -f 2)"
  [ "$(env -u DISPLAY "$exe" --version)" = "$expected" ] || { echo "$exe --version is not $expected"; return 1; }
  NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 1280x1024x24" scripts/check-home-window.sh "$exe" "$resources"
}
install_to_prefix() {
  cmake --install build --prefix "$work/prefix" &&
    run_installed "$work/prefix/bin/numarix" "$work/prefix/share/numarix/Resources"
}
step "packaging: starting numarix installed with cmake --install…" prefix install_to_prefix

installed=yes
step "packaging: installing the package with apt…" apt-install apt_get install "$deb"
step "packaging: starting the installed numarix…" installed run_installed /usr/bin/numarix /usr/share/numarix/Resources

remove() {
  dpkg -L numarix | while read -r path; do [ -f "$path" ] && echo "$path"; done >"$work/files"
  apt_get purge numarix
  installed=""
  local left
  left="$(while read -r path; do [ -e "$path" ] && echo "$path"; done <"$work/files")"
  [ -z "$left" ] || { echo "left behind after removal:"; echo "$left"; return 1; }
  echo "removed $(wc -l <"$work/files") files"
}
step "packaging: removing the package…" remove remove
tail -n 1 "$steps_logs/remove.log" | sed 's/^/  /'
echo "packaging: check passed in $((SECONDS - started)) s"
