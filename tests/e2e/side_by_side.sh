#!/usr/bin/env bash
# Two end-to-end runs side by side while another program starts and ends its own Xvfb again and
# again: each run must get a display of its own and pass. Prints each run's output and a summary.
#
#   side_by_side.sh MIRVAK_EXECUTABLE [ROUNDS]     (default: 3 rounds)
set -euo pipefail

exe="$(readlink -f "${1:?usage: side_by_side.sh MIRVAK_EXECUTABLE [ROUNDS]}")"
rounds="${2:-3}"
here="$(dirname "$(readlink -f "$0")")"
repo="$here/../.."
work="$(mktemp -d)"
other_pid=""
cleanup() {
    local status=$?
    [[ -n "$other_pid" ]] && { kill "$other_pid" 2>/dev/null || true; wait "$other_pid" 2>/dev/null || true; }
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

source "$repo/scripts/xvfb.sh"

# The other program: an Xvfb that is up for a moment, then ended, and again, until told to stop;
# by turns on the lowest free display it chooses itself and on a free display among those the
# runs choose from.
disturb() {
    local n=0 pid display
    while [[ ! -e "$work/stop" ]]; do
        : >"$work/other_display"
        if ((n % 2 == 0)); then
            Xvfb -displayfd 3 -nolisten tcp -noreset 3>"$work/other_display" 2>/dev/null &
        else
            display="$(xvfb_free_display)"
            Xvfb ":$display" -displayfd 3 -nolisten tcp -noreset 3>"$work/other_display" 2>/dev/null &
        fi
        pid=$!
        for _ in $(seq 50); do grep -q . "$work/other_display" && break; sleep 0.1; done
        sleep 0.2
        echo "other Xvfb pid $pid on display :$(head -n1 "$work/other_display")" >>"$work/other.log"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        n=$((n + 1))
    done
    echo "$n" >"$work/other_count"
}

failed=0
for round in $(seq "$rounds"); do
    rm -f "$work/stop" "$work/other.log"
    disturb &
    other_pid=$!
    bash "$here/run_e2e.sh" "$exe" "$repo" "$work/out_a" >"$work/a.log" 2>&1 &
    a=$!
    bash "$here/run_e2e.sh" "$exe" "$repo" "$work/out_b" >"$work/b.log" 2>&1 &
    b=$!
    status_a=0 status_b=0
    wait "$a" || status_a=$?
    wait "$b" || status_b=$?
    touch "$work/stop"
    wait "$other_pid" || true
    other_pid=""
    echo "== round $round: run A status $status_a, run B status $status_b, other Xvfb started and ended $(cat "$work/other_count") times"
    echo "-- run A"; cat "$work/a.log"
    echo "-- run B"; cat "$work/b.log"
    echo "-- other Xvfb"; cat "$work/other.log"
    ((status_a == 0 && status_b == 0)) || failed=$((failed + 1))
done
if ((failed > 0)); then
    echo "FAIL: $failed of $rounds rounds had a failed run"
    exit 1
fi
echo "PASS: $rounds rounds, two runs side by side each, all passed"
