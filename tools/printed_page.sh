#!/usr/bin/env bash
# Re-makes docs/screenshots/printed_*.png: the sample property's three pick-ups printed with
# 全印刷 into PDF files by tests/qt/printed_page, each page rendered with pdftoppm.
#
#   tools/printed_page.sh [BUILD_DIR]      (default: build)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$repo/build}"

[[ -f "$build/build.ninja" ]] || cmake -S "$repo" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target printed_page

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$repo/scripts/prepare-home" "$work/home" >/dev/null
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    "$build/tests/qt/printed_page" "$work/home" "$work/page.pdf"
kinds=(l_wall base u_ditch)
i=0
for pdf in "$work/page.pdf" "$work/page-2.pdf" "$work/page-3.pdf"; do
    pdftoppm -png -r 100 -singlefile "$pdf" "$repo/docs/screenshots/printed_${kinds[$i]}"
    i=$((i + 1))
done
