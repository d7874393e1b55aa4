#!/usr/bin/env bash
# End to end: starts the real tovelbra in a prepared home folder under its own Xvfb, as a user
# would: the small window with TextFile読込, the file chosen through the open dialog by typing its
# name, the list of its lines in the large window, then 印刷開始 with the printer setup dialog
# cancelled, the final message confirmed, and the program's end. Screenshots of each step go to
# OUTPUT_DIR.
#
#   run_tovelbra_e2e.sh TOVELBRA_EXECUTABLE REPOSITORY OUTPUT_DIR
set -euo pipefail

exe="${1:?usage: run_tovelbra_e2e.sh TOVELBRA_EXECUTABLE REPOSITORY OUTPUT_DIR}"
repo="${2:?repository folder}"
out="${3:?output folder}"
exe="$(readlink -f "$exe")"
repo="$(readlink -f "$repo")"
mkdir -p "$out"
out="$(readlink -f "$out")"
title="Tovelbra"

source "$(dirname "$(readlink -f "$0")")/e2e_common.sh"

fail() {
    echo "FAIL: $*" >&2
    [[ -f "$work/tovelbra.log" ]] && cat "$work/tovelbra.log" >&2
    [[ -n "${DISPLAY:-}" ]] && import -window root "$out/tovelbra_failure.png" 2>/dev/null &&
        echo "the screen: $out/tovelbra_failure.png" >&2
    exit 1
}

window_size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
size_is() { [[ "$(window_size)" == "$1" ]]; }
shoot() {  # shoot NAME WINDOW
    import -window "$2" "$out/$1.png"
    e2e_not_blank "$out/$1.png" 0.02 4 || fail "the screenshot $out/$1.png is blank"
    echo "screenshot $out/$1.png"
}

e2e_start_xvfb

# The folder tovelbra starts in holds the pictures and a continuous text output of mirvak.
home="$work/home"
"$repo/scripts/prepare-home" "$home"
cp "$repo/tests/data/sheetprinter/continuous_output.txt" "$home/output.txt"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(readlink -f "$0")")/lsan.supp"

cd "$home"
env -u QT_QPA_PLATFORM HOME="$work/user" XDG_RUNTIME_DIR="$work" "$exe" >"$work/tovelbra.log" 2>&1 &
app_pid=$!

e2e_wait_viewable "$title" 20 || {
    if (($? == 2)); then fail "tovelbra ended early"; fi
    fail "no window \"$title\" is shown"
}
window="$e2e_window"
dialog=""
e2e_wait_for size_is 128x84 || fail "the first window is $(window_size), not 128x84"
sleep 0.5
shoot tovelbra_start "$window"

# Clicks at X Y in the main window and waits for a dialog other than $dialog; it gets the keys.
click_for_dialog() {  # click_for_dialog X Y WHAT
    local before="$dialog"
    xdotool mousemove --window "$window" "$1" "$2" click 1
    dialog=""
    e2e_wait_for e2e_other_window_shown "$window" || fail "no $3"
    dialog="$e2e_window"
    [[ "$dialog" != "$before" ]] || fail "no $3"
    sleep 1
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
}
gone() { ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }

# TextFile読込: the open dialog; its name field takes the typed name.
click_for_dialog 60 20 "open dialog"
shoot tovelbra_open_dialog "$dialog"
e2e_enter_file_name "$dialog" output.txt size_is 321x209 ||
    fail "the window is $(window_size) after reading, not 321x209"
sleep 0.5
shoot tovelbra_lines "$window"

# 印刷開始 with the printer setup dialog cancelled: the final message, then the end.
click_for_dialog 260 184 "printer setup dialog"
xdotool key Escape
e2e_wait_for gone || fail "the printer setup dialog stayed"
e2e_wait_for e2e_other_window_shown "$window" || fail "no final message"
dialog="$e2e_window"
sleep 0.5
shoot tovelbra_finished "$dialog"
for _ in 1 2 3; do
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key Return
    e2e_wait_exit 5 && break
done
[[ -n "$e2e_status" ]] || fail "tovelbra did not end after its final message"
[[ "$e2e_status" == 0 ]] || fail "tovelbra ended with status $e2e_status"
echo "PASS: tovelbra read the file through its dialog, showed its lines and ended after printing"
