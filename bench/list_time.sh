#!/usr/bin/env bash
# How long tovelbra takes from the choice of a large text file to its list, and its peak memory,
# under its own Xvfb: the file is chosen through the program's own open dialog, as a user would.
# The files are continuous text outputs (the test fixture repeated) of about 2, 10 and 50 MB, and
# one of about 70 MB, beyond the size the programs read. Measured per run: the milliseconds from
# the Return in the dialog to the large window with the list, or to the refusal's message box
# ("-" when neither came within the bound), and the program's peak resident memory (VmHWM) at that
# moment. Prints every run and the medians.
#
#   bench/list_time.sh [TOVELBRA_EXECUTABLE] [RUNS] [SIZES_MB]
#       defaults: build/bin/tovelbra, 5, "2 10 50 70"
# To compare two versions, run it once with each one's executable, one after the other.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
exe="$(readlink -f "${1:-$repo/build/bin/tovelbra}")"
runs="${2:-5}"
sizes="${3:-2 10 50 70}"
bound_s=120  # a run that shows nothing in this time is counted "-"
[[ -x "$exe" ]] || { echo "missing $exe (build the target tovelbra)" >&2; exit 1; }

source "$repo/tests/e2e/e2e_common.sh"
e2e_start_xvfb
export XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM

home="$work/home"
"$repo/scripts/prepare-home" "$home" >/dev/null
sample="$repo/tests/data/sheetprinter/continuous_output.txt"
make_file() {  # make_file MB NAME: the sample repeated to MB megabytes (10^6 bytes) at least
    local want=$(($1 * 1000000)) path="$home/$2"
    cp "$sample" "$path"
    while (($(stat -c %s "$path") < want)); do
        cat "$path" "$path" >"$path.2"
        mv "$path.2" "$path"
    done
    truncate -s "$want" "$path"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }
alive() { kill -0 "$app_pid" 2>/dev/null && [[ "$(awk '{ print $3 }' "/proc/$app_pid/stat" 2>/dev/null)" != Z ]]; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status" 2>/dev/null || echo -; }
window_size() { xwininfo -id "$window" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
size_is() { [[ "$(window_size)" == "$1" ]]; }

# A viewable window of tovelbra named NAME other than the main window; sets e2e_window.
named_window_shown() {  # named_window_shown NAME
    local id
    for id in $(xdotool search --onlyvisible --pid "$app_pid" --name "^$1\$" 2>/dev/null); do
        if [[ "$id" != "$window" ]] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
            e2e_window="$id"
            return 0
        fi
    done
    return 1
}

# One run: prints "MILLISECONDS PEAK_KB OUTCOME" (OUTCOME "list" or "refused").
measure() {  # measure FILE_NAME
    local t0 t1="" outcome="-" n
    (cd "$home" && exec env HOME="$work/user" "$exe") >>"$work/tovelbra.log" 2>&1 &
    app_pid=$!
    e2e_wait_viewable Tovelbra 20 || { echo "no window of tovelbra" >&2; return 1; }
    window="$e2e_window"
    e2e_wait_for size_is 128x84 || { echo "the first window is $(window_size)" >&2; return 1; }
    sleep 0.5
    xdotool mousemove --window "$window" 60 20 click 1
    e2e_wait_for named_window_shown 開く || { echo "no open dialog" >&2; return 1; }
    sleep 1
    xdotool windowfocus --sync "$e2e_window" 2>/dev/null || true
    xdotool key ctrl+a
    xdotool type --delay 50 "$1"
    sleep 0.5
    t0="$(now_ms)"
    xdotool key Return
    # The list in the large window, or the message box of a refusal (titled like the program).
    for ((n = 0; n < bound_s * 50; n++)); do
        if size_is 321x209; then outcome=list; break; fi
        if named_window_shown Tovelbra; then
            # A window of that name may be mapped for a moment on the dialog's close: a message
            # box stays.
            t1="$(now_ms)"
            sleep 0.5
            if named_window_shown Tovelbra && ! size_is 321x209; then outcome=refused; break; fi
        fi
        alive || break
        sleep 0.02
    done
    [[ "$outcome" == refused ]] || t1="$(now_ms)"
    local peak
    peak="$(peak_kb)"
    kill -KILL "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    if [[ "$outcome" == - ]]; then echo "- $peak -"; else echo "$((t1 - t0)) $peak $outcome"; fi
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : "-") }'; }
row() { printf '%-12s %10s %14s %10s\n' "$@"; }

echo "tovelbra: $exe, $runs runs per file"
row file "ms" "peak RSS kB" outcome
for mb in $sizes; do
    name="large_${mb}MB.txt"
    make_file "$mb" "$name"
    : >"$work/runs"
    for _ in $(seq "$runs"); do
        measure "$name" >>"$work/runs" 2>>"$work/tovelbra.log"
        row "$name" $(tail -1 "$work/runs")
    done
    row "median" "$(awk '$1 != "-" { print $1 }' "$work/runs" | median)" \
        "$(awk '$2 != "-" { print $2 }' "$work/runs" | median)" \
        "$(awk '{ print $3 }' "$work/runs" | sort | uniq -c | sort -rn | awk 'NR == 1 { print $2 }')"
    rm -f "$home/$name"
done
