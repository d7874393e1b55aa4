#!/usr/bin/env bash
# Back-to-back starts of the bare Qt window on one X server of start_xvfb: each start waits until
# its window is shown and ends the program before the next one begins, so every start follows the
# moment the server's last client has left. Counts the starts whose program could not connect to
# the display and those that failed otherwise, and prints the first messages of each.
#
#   bench/xvfb_restarts.sh [BUILD_DIR] [STARTS]      (defaults: build, 1000)
#
# Ends with status 1 when any start failed.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$repo/build}" && pwd)"
starts="${2:-1000}"
bare="$build/bench/bare_window"
[[ -x "$bare" ]] || { echo "missing $bare (build the target bare_window)" >&2; exit 1; }
for tool in Xvfb xwininfo; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work="$(mktemp -d)"
source "$(dirname "$(readlink -f "$0")")/../scripts/xvfb.sh"
pid=""
cleanup() {
    local status=$?
    if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    stop_xvfb
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

start_xvfb "$work/xvfb.log" || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM

# Starts the bare window and ends it once its window is viewable. Fails when the program ends
# first or shows nothing within 20 seconds; its messages are then in $work/start.err.
start_once() {
    local shown=""
    "$bare" >/dev/null 2>"$work/start.err" &
    pid=$!
    for _ in $(seq 1000); do
        if xwininfo -name bare_window 2>/dev/null | grep -q IsViewable; then
            shown=1
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.02
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
    [[ -n "$shown" ]]
}

refused=0
other=0
t0="$(date +%s)"
for ((i = 1; i <= starts; i++)); do
    start_once 2>/dev/null && continue  # (the shell's own note of a program that aborted)
    if grep -q "could not connect to display" "$work/start.err"; then
        refused=$((refused + 1))
        ((refused > 3)) || { echo "start $i refused:"; head -n 3 "$work/start.err"; }
    else
        other=$((other + 1))
        ((other > 3)) || { echo "start $i failed otherwise:"; head -n 3 "$work/start.err"; }
    fi
done
echo "$starts starts of the bare window on one Xvfb ($DISPLAY) in $(($(date +%s) - t0)) s:" \
    "$refused refused, $other failed otherwise"
((refused == 0 && other == 0))
