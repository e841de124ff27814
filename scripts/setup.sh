#!/usr/bin/env bash
# Installs the Debian packages NUMARIX needs to build, run and test; does nothing when all are
# there. Uses sudo when not run as root.
#
# Usage: scripts/setup.sh [package | package-check]
#   package        also what making the Debian package needs (dpkg-shlibdeps, file)
#   package-check  also the validators of the package check (desktop entry, AppStream, lintian)
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config
  libwxgtk3.2-dev libgtk-3-dev libx11-dev
  libntl-dev libgmp-dev libmpfr-dev libpari-dev pari-gp
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick locales coreutils
  dbus at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev clang-format-14 ccache
  gettext wx3.2-i18n
)
case "${1:-}" in
  "") ;;
  package) packages+=(dpkg-dev file) ;;
  package-check) packages+=(dpkg-dev file desktop-file-utils appstream lintian x11-utils) ;;
  *) echo "setup: unknown package group '$1'" >&2; exit 2 ;;
esac

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

# The tests check that a comma-decimal desktop locale changes nothing the calculators show.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi
