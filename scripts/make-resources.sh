#!/usr/bin/env bash
# Regenerates the pictures (Resources/*.png), window icons (Resources/icons/*.ico) and the
# application icon of the desktop's menu (packaging/icons/hicolor/*/apps/numarix.png) from the
# hand-written SVG drawings in Resources/src/. The build never runs this script: it only copies
# the committed PNG and ICO files, so run it by hand after changing a drawing and commit the
# results together with the SVG.
#
# Needs ImageMagick (`convert`, `identify`) and `rsvg-convert` (Debian package librsvg2-bin).
# rsvg-convert renders each drawing at its exact pixel size; it is also the program ImageMagick
# hands SVG files to. ImageMagick's own built-in SVG reader, used when rsvg-convert is missing,
# draws these files wrongly (black outlines, lost transparency and rotations), so the script
# stops instead of using it.
#
# Usage: scripts/make-resources.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="$root/Resources/src"
out="$root/Resources"
icons="$out/icons"
ico_sizes=(16 24 32 48 64 256)

for tool in convert identify rsvg-convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "make-resources: '$tool' is needed (Debian packages imagemagick, librsvg2-bin)" >&2
        exit 1
    fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# render SVG WIDTH HEIGHT OUT.png: an RGBA PNG of exactly WIDTH x HEIGHT pixels, without
# time stamps or other metadata, so that an unchanged drawing gives an unchanged file.
render() {
    local svg="$1" w="$2" h="$3" png="$4" raw="$work/raw.png"
    rsvg-convert --width "$w" --height "$h" --format png --output "$raw" "$svg"
    convert "$raw" -background none -gravity center -extent "${w}x${h}" -strip \
        -define png:exclude-chunks=date,time PNG32:"$png"
    local got
    got="$(identify -format '%wx%h' "$png")"
    if [ "$got" != "${w}x${h}" ]; then
        echo "make-resources: $png is $got, expected ${w}x${h}" >&2
        exit 1
    fi
}

# Launcher pictures, 100 x 100.
for name in StanCalc SciCalc ConvertorCalc BascCalc ApCalc; do
    render "$src/$name.svg" 100 100 "$out/$name.png"
done

# Round link buttons, 70 x 70, and the donation button, 200 x 70.
for name in facebook twitter google; do
    render "$src/$name.svg" 70 70 "$out/$name.png"
done
render "$src/donate.svg" 200 70 "$out/donate.png"

# Window icons: each ICO holds every size in ico_sizes. The drawing NAME-icon.svg (or NAME.svg
# when there is no launcher picture of that name) gives every size, except 16 px, which comes
# from NAME-small.svg when there is one: a version drawn on the 16-pixel grid stays sharp.
mkdir -p "$icons"
for name in numarix StanCalc SciCalc ConvertorCalc BascCalc ApCalc; do
    big="$src/$name-icon.svg"
    [ -f "$big" ] || big="$src/$name.svg"
    frames=()
    for size in "${ico_sizes[@]}"; do
        svg="$big"
        if [ "$size" -le 16 ] && [ -f "$src/$name-small.svg" ]; then
            svg="$src/$name-small.svg"
        fi
        render "$svg" "$size" "$size" "$work/$name-$size.png"
        frames+=("$work/$name-$size.png")
    done
    # ImageMagick stores the sizes below 256 as 32-bit BMP entries with alpha and the 256 px
    # one as a PNG entry (as usual for 256 px icons); wxWidgets 3.2's ICO handler reads both.
    convert "${frames[@]}" -strip -define png:exclude-chunks=date,time "$work/$name.ico"
    mv "$work/$name.ico" "$icons/$name.ico"
    echo "made $icons/$name.ico ($(identify -format '%w ' "$icons/$name.ico"))"
done

# The application icon in the desktop's icon theme (hicolor), one PNG per size that
# application menus ask the theme for; the installed name is set by the build.
hicolor="$root/packaging/icons/hicolor"
for size in 16 24 32 48 64 128 256; do
    svg="$src/numarix.svg"
    [ "$size" -le 16 ] && [ -f "$src/numarix-small.svg" ] && svg="$src/numarix-small.svg"
    mkdir -p "$hicolor/${size}x${size}/apps"
    render "$svg" "$size" "$size" "$hicolor/${size}x${size}/apps/numarix.png"
done
echo "made $(ls "$hicolor"/*/apps/numarix.png | wc -l) application icons in $hicolor"

echo "made $(ls "$out"/*.png | wc -l) pictures in $out"
