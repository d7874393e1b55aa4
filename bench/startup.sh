#!/usr/bin/env bash
# Start-up time of mirvak against a bare Qt window, under Xvfb: the time from starting the program
# to its window being mapped on the screen, for a property of 500 pick-ups. Reports the medians,
# their ratios and mirvak's peak memory. The bare window is measured twice: empty, and with one
# line of text (which starts the font system, as every window with captions must).
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 7)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$repo/build}" && pwd)"
runs="${2:-7}"
mirvak="$build/bin/mirvak"
bare="$build/bench/bare_window"
pickups=500
for f in "$mirvak" "$bare"; do
    [[ -x "$f" ]] || { echo "missing $f (build the targets mirvak and bare_window)" >&2; exit 1; }
done
for tool in Xvfb xwininfo iconv /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work="$(mktemp -d)"
source "$(dirname "$(readlink -f "$0")")/../scripts/xvfb.sh"
cleanup() {
    local status=$?
    stop_xvfb
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

start_xvfb || { echo "Xvfb did not start" >&2; exit 1; }
export XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM

# A home folder whose property holds 500 pick-ups: the sample's first pick-up under new names.
home="$work/home"
"$repo/scripts/prepare-home" "$home"
source "$repo/tests/support/many_pickups.sh"
many_pickups "$home/サンプル物件.Fa1" "$pickups"

now_ns() { date +%s%N; }

# Starts a program in the home folder, waits until a window of `title` is mapped, ends the
# program and prints the milliseconds it took.
time_start() {
    local title="$1"
    shift
    local t0 pid
    t0="$(now_ns)"
    (cd "$home" && exec "$@") >/dev/null 2>>"$work/programs.log" &
    pid=$!
    for _ in $(seq 20000); do
        if xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; then break; fi
        kill -0 "$pid" 2>/dev/null || { echo "$* ended early:" >&2; cat "$work/programs.log" >&2; return 1; }
    done
    local t1
    t1="$(now_ns)"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo $(((t1 - t0) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/mirvak.ms"
: >"$work/bare.ms"
: >"$work/text.ms"
# One warm-up of each (file cache, fonts), then the measured runs, alternating.
time_start "bare_window" "$bare" >/dev/null
time_start "Mirvak：サンプル物件" "$mirvak" >/dev/null
for _ in $(seq "$runs"); do
    time_start "bare_window" "$bare" >>"$work/bare.ms"
    time_start "bare_window" "$bare" --text >>"$work/text.ms"
    time_start "Mirvak：サンプル物件" "$mirvak" >>"$work/mirvak.ms"
done

bare_ms="$(median <"$work/bare.ms")"
text_ms="$(median <"$work/text.ms")"
mirvak_ms="$(median <"$work/mirvak.ms")"

# Peak memory of mirvak once its window is up and settled.
(cd "$home" && exec /usr/bin/time -v -o "$work/time.txt" "$mirvak") >/dev/null 2>&1 &
timer_pid=$!
for _ in $(seq 20000); do
    xwininfo -name "Mirvak：サンプル物件" 2>/dev/null | grep -q IsViewable && break
done
sleep 1
child="$(pgrep -P "$timer_pid" || true)"
[[ -n "$child" ]] && kill "$child"
wait "$timer_pid" 2>/dev/null || true
peak_kb="$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time.txt")"

echo "runs: $runs each, property of $pickups pick-ups"
echo "bare window:             $(tr '\n' ' ' <"$work/bare.ms")ms; median $bare_ms ms"
echo "bare window with text:   $(tr '\n' ' ' <"$work/text.ms")ms; median $text_ms ms"
echo "mirvak:                  $(tr '\n' ' ' <"$work/mirvak.ms")ms; median $mirvak_ms ms"
awk -v m="$mirvak_ms" -v b="$bare_ms" -v t="$text_ms" 'BEGIN {
    printf "ratio mirvak / bare window: %.2f; mirvak / bare window with text: %.2f (goal: 1.20 or less)\n", m / b, m / t }'
echo "mirvak peak memory: $((peak_kb / 1024)) MiB ($peak_kb kB)"
