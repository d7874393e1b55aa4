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

e2e_wait_viewable "$title" "$window_timeout" || {
    if (($? == 2)); then
        echo "FAIL: mirvak ended before its window was shown" >&2
        cat "$work/mirvak.log" >&2
        exit 1
    fi
    echo "FAIL: no window \"$title\" within ${window_timeout} s" >&2
    xwininfo -root -tree >&2 || true
    exit 1
}
sleep 1  # let it paint

mkdir -p "$out"
shot="$out/mirvak_e2e.png"
import -window root "$shot"
blank=""
e2e_not_blank "$shot" 0.05 8 || blank=yes
echo "screenshot $shot: standard deviation $e2e_deviation, $e2e_colours colours"
[[ -z "$blank" ]] || { echo "FAIL: the screenshot is blank" >&2; exit 1; }
echo "the main window \"$title\" is on screen"

# Waits up to 10 s until a window of that name is mapped.
wait_viewable() {
    e2e_wait_viewable "$1" && return 0
    echo "FAIL: no window \"$1\" on screen" >&2
    xwininfo -root -tree >&2 || true
    exit 1
}

# The standard-finish editor, whose window is made when it is first shown: Help > Help >
# 標準仕上編集 opens it in place of the main window; FILE > 編集放棄 brings the main window back.
# The Help menu opens on 説明書; ルール and the separator come before the submenu Help.
window="$(xdotool search --name "$title" | head -n1)"
xdotool windowfocus --sync "$window"
xdotool key --delay 150 alt+h Down Down Right e
wait_viewable "標準仕上編集"
editor="$(xdotool search --name "標準仕上編集" | head -n1)"
xdotool windowfocus --sync "$editor"
xdotool key --delay 150 alt+f q
wait_viewable "$title"
echo "the editor opened in its own window and gave the main window back"

# ﾌｧｲﾙ(&F) > 終了(&Q): the program saves and ends by itself.
xdotool windowfocus --sync "$window"
xdotool key --delay 100 alt+f
sleep 0.5
xdotool key q
e2e_wait_exit 10 || { echo "FAIL: mirvak did not end after 終了" >&2; exit 1; }
[[ "$e2e_status" == 0 ]] || { echo "FAIL: mirvak ended with status $e2e_status" >&2; cat "$work/mirvak.log" >&2; exit 1; }
echo "PASS: mirvak showed its main window and ended by its menu"
