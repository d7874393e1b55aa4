#!/usr/bin/env bash
# What tovelbra costs while it only shows a file's lines, under its own Xvfb: the file is read
# through the program's own open dialog, as a user would, then the program is left alone for a
# while. Measured per file: the processor time (user + system) and the growth of the resident
# memory over that while, and the program's exit status: that of a crash, or the status it ends
# with through 印刷開始, the printer setup dialog cancelled and the final message confirmed
# ("killed" when it does not end that way and is killed). Prints every run and the medians.
#
#   bench/list_idle.sh [TOVELBRA_EXECUTABLE] [RUNS] [SECONDS]   (defaults: build/bin/tovelbra, 3, 10)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
exe="$(readlink -f "${1:-$repo/build/bin/tovelbra}")"
runs="${2:-3}"
seconds="${3:-10}"
[[ -x "$exe" ]] || { echo "missing $exe (build the target tovelbra)" >&2; exit 1; }
command -v iconv >/dev/null || { echo "missing iconv" >&2; exit 1; }

source "$repo/tests/e2e/e2e_common.sh"
exec 3>&2  # the runs' own messages go to the log
fail() {
    echo "FAIL: $*" >&3
    cat "$work/tovelbra.log" >&3
    exit 1
}
e2e_start_xvfb
export XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM

home="$work/home"
"$repo/scripts/prepare-home" "$home"
# Files of short lines, in code page 932 with CR LF as mirvak writes them: two lines (a short text
# output), 40 lines (a hand-edited sheet); and a real continuous output with its long lines.
short_lines() {  # short_lines COUNT
    local i
    for ((i = 1; i <= $1; i++)); do printf '行%02d　根切量　1.00\r\n' "$i"; done | iconv -f UTF-8 -t CP932
}
short_lines 2 >"$home/two.txt"
short_lines 40 >"$home/forty.txt"
cp "$repo/tests/data/sheetprinter/continuous_output.txt" "$home/continuous.txt"

tick="$(getconf CLK_TCK)"
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat" 2>/dev/null || true; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status" 2>/dev/null || true; }
alive() {
    [[ -n "$app_pid" ]] && kill -0 "$app_pid" 2>/dev/null &&
        [[ "$(awk '{ print $3 }' "/proc/$app_pid/stat" 2>/dev/null || true)" != Z ]]
}
window_size() { xwininfo -id "$window" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
size_is() { [[ "$(window_size)" == "$1" ]]; }
read_or_ended() { ! alive || size_is 321x209; }

# Clicks at X Y in the main window and waits (SECONDS at most) for a dialog, which gets the keys.
click_for_dialog() {  # click_for_dialog X Y SECONDS
    local n
    xdotool mousemove --window "$window" "$1" "$2" click 1
    for ((n = $3 * 10; n > 0; n--)); do
        e2e_other_window_shown "$window" && break
        alive || return 1
        sleep 0.1
    done
    ((n > 0)) || return 1
    dialog="$e2e_window"
    sleep 1
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
}

# One run: prints "CPU_SECONDS RSS_GROWTH_KB STATUS"; CPU and memory are "-" when the program did
# not live through the read.
measure() {  # measure FILE_NAME
    local file="$1" status t0="" t1="" r0="" r1=""
    e2e_status=""
    (cd "$home" && exec env HOME="$work/user" "$exe") >>"$work/tovelbra.log" 2>&1 &
    app_pid=$!
    e2e_wait_viewable Tovelbra 20 || fail "no window of tovelbra"
    window="$e2e_window"
    e2e_wait_for size_is 128x84 || fail "the first window is $(window_size), not 128x84"
    sleep 0.5
    click_for_dialog 60 20 20 || fail "no open dialog"
    e2e_enter_file_name "$dialog" "$file" read_or_ended || fail "$file was not read"
    if alive; then t0="$(cpu_ticks)" r0="$(rss_kb)"; fi
    for ((i = 0; i < seconds * 10; i++)); do
        alive || break
        sleep 0.1
    done
    if alive; then t1="$(cpu_ticks)" r1="$(rss_kb)"; fi
    if alive && click_for_dialog 260 184 20; then
        xdotool key Escape
        for _ in 1 2 3; do
            sleep 1
            e2e_other_window_shown "$window" && xdotool windowfocus --sync "$e2e_window" 2>/dev/null || true
            xdotool key Return
            e2e_wait_exit 5 && break
        done
    fi
    status="$e2e_status"
    if alive; then
        kill -KILL "$app_pid"
        wait "$app_pid" 2>/dev/null || true
        app_pid=""
        status=killed
    elif [[ -n "$app_pid" ]]; then
        e2e_wait_exit 5 || true
        status="$e2e_status"
    fi
    if [[ -n "$t0" && -n "$t1" && -n "$r0" && -n "$r1" ]]; then
        awk -v a="$t0" -v b="$t1" -v t="$tick" -v r0="$r0" -v r1="$r1" -v s="$status" \
            'BEGIN { printf "%.2f %d %s\n", (b - a) / t, r1 - r0, s }'
    else
        echo "- - $status"
    fi
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : "-") }'; }
row() { printf '%-16s %8s %16s %8s\n' "$@"; }

echo "tovelbra: $exe, $runs runs of $seconds s per file"
row file "CPU s" "RSS growth kB" status
for file in two.txt forty.txt continuous.txt; do
    : >"$work/runs"
    for _ in $(seq "$runs"); do
        measure "$file" >>"$work/runs" 2>>"$work/tovelbra.log"
        row "$file" $(tail -1 "$work/runs")
    done
    row median "$(awk '$1 != "-" { print $1 }' "$work/runs" | median)" \
        "$(awk '$2 != "-" { print $2 }' "$work/runs" | median)" \
        "$(awk '{ print $3 }' "$work/runs" | sort | uniq -c | sort -rn | awk 'NR == 1 { print $2 }')"
done
