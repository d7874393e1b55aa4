#!/usr/bin/env bash
# Re-makes docs/screenshots/*.png: mirvak's main window in the L-wall, base and U-ditch layouts, in
# the block and rebar setting modes, with the ground-level difference shown, and with the
# conditions menu open; and the standard-finish editor with a line being edited. The pictures are
# rendered by tests/qt/form1_screenshots from the real windows and their views on a fresh home
# folder, on the offscreen platform.
#
#   tools/screenshots.sh [BUILD_DIR]      (default: build)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$repo/build}"

[[ -f "$build/build.ninja" ]] || cmake -S "$repo" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target form1_screenshots

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$repo/scripts/prepare-home" "$work/home"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    "$build/tests/qt/form1_screenshots" "$work/home" "$repo/docs/screenshots"
