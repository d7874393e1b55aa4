#!/usr/bin/env bash
# End to end: starts the real mirvak on a prepared home folder under its own Xvfb, waits for the
# main window of the sample property, takes a screenshot of the screen and checks that it is not
# blank, then ends mirvak as a user would: menu ﾌｧｲﾙ(&F) > 終了(&Q) from the keyboard.
#
#   run_e2e.sh MIRVAK_EXECUTABLE REPOSITORY OUTPUT_DIR
set -euo pipefail

exe="${1:?usage: run_e2e.sh MIRVAK_EXECUTABLE REPOSITORY OUTPUT_DIR}"
repo="${2:?repository folder}"
out="${3:?output folder}"
title="Mirvak：サンプル物件"
window_timeout=30

source "$(dirname "$(readlink -f "$0")")/e2e_common.sh"

e2e_start_xvfb
echo "X server: display $DISPLAY, our Xvfb pid $xvfb_pid"

home="$work/home"
"$repo/scripts/prepare-home" "$home"

# Under LeakSanitizer the system libraries' own leaks are not the program's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(readlink -f "$0")")/lsan.supp"

cd "$home"
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" "$exe" >"$work/mirvak.log" 2>&1 &
app_pid=$!

shown=""
for _ in $(seq $((window_timeout * 10))); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        echo "FAIL: mirvak ended before its window was shown" >&2
        cat "$work/mirvak.log" >&2
        exit 1
    fi
    if xwininfo -name "$title" 2>/dev/null | grep -q "IsViewable"; then
        shown=yes
        break
    fi
    sleep 0.1
done
[[ -n "$shown" ]] || {
    echo "FAIL: no window \"$title\" within ${window_timeout} s" >&2
    xwininfo -root -tree >&2 || true
    exit 1
}
sleep 1  # let it paint

mkdir -p "$out"
shot="$out/mirvak_e2e.png"
import -window root "$shot"
deviation="$(identify -format '%[fx:standard_deviation]' "$shot")"
colours="$(identify -format '%k' "$shot")"
echo "screenshot $shot: standard deviation $deviation, $colours colours"
if ! awk -v d="$deviation" -v k="$colours" 'BEGIN { exit !(d > 0.05 && k >= 8) }'; then
    echo "FAIL: the screenshot is blank" >&2
    exit 1
fi
echo "the main window \"$title\" is on screen"

# ﾌｧｲﾙ(&F) > 終了(&Q): the program saves and ends by itself.
# Waits up to 10 s until a window of that name is mapped.
wait_viewable() {
    for _ in $(seq 100); do
        xwininfo -name "$1" 2>/dev/null | grep -q IsViewable && return 0
        sleep 0.1
    done
    echo "FAIL: no window \"$1\" on screen" >&2
    xwininfo -root -tree >&2 || true
    exit 1
}

# The standard-finish editor, whose window is made when it is first shown: Help > Help >
# 標準仕上編集 opens it in place of the main window; FILE > 編集放棄 brings the main window back.
window="$(xdotool search --name "$title" | head -n1)"
xdotool windowfocus --sync "$window"
xdotool key --delay 150 alt+h Down Right e
wait_viewable "標準仕上編集"
editor="$(xdotool search --name "標準仕上編集" | head -n1)"
xdotool windowfocus --sync "$editor"
xdotool key --delay 150 alt+f q
wait_viewable "$title"
echo "the editor opened in its own window and gave the main window back"

xdotool windowfocus --sync "$window"
xdotool key --delay 100 alt+f
sleep 0.5
xdotool key q
status=""
for _ in $(seq 100); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        wait "$app_pid" && status=0 || status=$?
        app_pid=""
        break
    fi
    sleep 0.1
done
[[ -n "$status" ]] || { echo "FAIL: mirvak did not end after 終了" >&2; exit 1; }
[[ "$status" == 0 ]] || { echo "FAIL: mirvak ended with status $status" >&2; cat "$work/mirvak.log" >&2; exit 1; }
echo "PASS: mirvak showed its main window and ended by its menu"
