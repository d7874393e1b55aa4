#!/usr/bin/env bash
# Renders the programs' icons (packaging/linux/icons/*.svg) to the PNGs at 48 and 256 pixels that
# the desktop's icon theme and the windows use. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
icons="$(cd "$(dirname "$0")/../packaging/linux/icons" && pwd)"
for svg in "$icons"/*.svg; do
    for size in 48 256; do
        rsvg-convert -w "$size" -h "$size" "$svg" -o "${svg%.svg}-$size.png"
    done
done
