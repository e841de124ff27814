#!/usr/bin/env bash
# Starts a NUMARIX executable on the X display in $DISPLAY (run it inside xvfb-run) and checks
# that its home window appears with every picture of RESOURCES and with a window icon.
#
# Each picture is recognised in a screenshot of the window by a colour that only that picture
# uses: its most frequent fully opaque colour found in no other picture. At least half as many
# pixels of that colour as the picture holds must be on the screen (the launcher buttons clip the
# pictures' edges a little).
#
# Usage: scripts/check-home-window.sh EXECUTABLE RESOURCES-DIR
set -euo pipefail
exe="$1"
resources="$2"

work="$(mktemp -d)"
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

pictures=("$resources"/*.png)
if [ ! -f "${pictures[0]}" ]; then
    echo "check-home-window: no pictures in $resources" >&2
    exit 1
fi

"$exe" >"$work/program.log" 2>&1 &
pid=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^NUMARIX$' | head -n 1 || true)"
if [ -z "$window" ]; then
    echo "check-home-window: no window titled NUMARIX appeared within 30 s" >&2
    cat "$work/program.log" >&2
    exit 1
fi
# Read whole first: grep -q would end xprop early with SIGPIPE, a failure under pipefail.
icon="$(xprop -id "$window" _NET_WM_ICON)"
failed=0
if ! grep -q 'Icon (' <<<"$icon"; then
    echo "check-home-window: the home window has no icon" >&2
    failed=1
fi

# One line per opaque colour of each picture: NAME COUNT #RRGGBB.
for picture in "${pictures[@]}"; do
    convert "$picture" -format %c histogram:info:- |
        sed -n "s|^ *\([0-9]*\):.* \(#[0-9A-F]\{6\}\)FF .*|$(basename "$picture") \1 \2|p"
done >"$work/colours"

# Prints one line for each picture missing from a screenshot of the window.
missing_pictures() {
    import -window "$window" "$work/window.png"
    local picture name count colour shown
    for picture in "${pictures[@]}"; do
        name="$(basename "$picture")"
        read -r count colour < <(
            awk -v name="$name" '
                { owners[$3] = owners[$3] " " $1; if ($1 == name) count[$3] = $2 }
                END {
                    for (c in count) if (owners[c] == " " name && count[c] > best) { best = count[c]; colour = c }
                    print best + 0, colour
                }' "$work/colours")
        if [ -z "$colour" ]; then
            echo "check-home-window: $name has no colour of its own to look for"
            continue
        fi
        shown="$(convert "$work/window.png" -alpha off -fill black +opaque "$colour" \
            -fill white -opaque "$colour" -format '%[fx:round(mean*w*h)]' info:)"
        if [ $((shown * 2)) -lt "$count" ]; then
            echo "check-home-window: $name not shown ($shown of $count pixels of $colour)"
        fi
    done
}

# A busy machine may take a while to draw the pictures: up to five looks, two seconds apart.
for attempt in 1 2 3 4 5; do
    sleep 2
    missing="$(missing_pictures)"
    [ -n "$missing" ] || break
done
if [ -n "$missing" ]; then
    echo "$missing" >&2
    failed=1
fi

if [ "$failed" -ne 0 ]; then
    cp "$work/window.png" "${NUMARIX_CHECK_SHOT:-/tmp/numarix-home-window.png}"
    echo "check-home-window: screenshot kept in ${NUMARIX_CHECK_SHOT:-/tmp/numarix-home-window.png}" >&2
    exit 1
fi
echo "home window shown with ${#pictures[@]} pictures and its icon"
