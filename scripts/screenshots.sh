#!/usr/bin/env bash
# Captures the home window and the five calculators as a person first sees them, each from a fresh
# start of build/bin/numarix on its own Xvfb server and session bus.
#
#   scripts/screenshots.sh                      docs/*.png, the pictures the AppStream data lists
#   scripts/screenshots.sh DIR SUFFIX [VAR=VALUE...]
#                                               DIR/NAME-SUFFIX.png with the environment given, for
#                                               example shots 1.5x GDK_DPI_SCALE=1.5, or shots dark
#                                               GTK_THEME=Adwaita:dark, or shots de LANGUAGE=de
#                                               LANG=de_DE.UTF-8 in German
set -euo pipefail
cd "$(dirname "$0")/.."
program="${NUMARIX_PROGRAM:-$PWD/build/bin/numarix}"
dir="${1:-docs}"
suffix="${2:+-$2}"
shift $(($# > 2 ? 2 : $#))
mkdir -p "$dir"

shots=("home:" "standard:Standard Calculator" "scientific:Scientific Calculator"
       "programmer:Programmer Calculator" "converter:Convertor Calculator" "precise:AP Calculator")
for shot in "${shots[@]}"; do
    name="${shot%%:*}" title="${shot#*:}"
    file="$dir/$name$suffix.png"
    rm -f "$file"
    # shellcheck disable=SC2016
    dbus-run-session -- xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
        env "${@:4}" "$1" >/dev/null 2>&1 & program=$!
        status=0
        env "${@:4}" NUMARIX_PROGRAM="$1" /usr/bin/python3 scripts/screenshot-window.py "$2" ${3:+"$3"} ||
            status=$?
        kill $program; wait $program 2>/dev/null || true
        exit $status' screenshot "$program" "$file" "$title" "$@" 2>&1 |
        { grep -v -i 'dbus\|spi' >&2 || true; }
    [ -s "$file" ] || { echo "screenshots: $file was not made" >&2; exit 1; }
    echo "$file"
done
