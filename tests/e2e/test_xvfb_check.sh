#!/usr/bin/env bash
# The X-server start of the scripts takes a display only when its own Xvfb holds it: a display
# held by another program's server is refused, and start_xvfb then starts again on another one.
# Its server does not reset when its last client leaves, so the next client is never refused.
#
#   test_xvfb_check.sh REPOSITORY
set -euo pipefail

repo="${1:?usage: test_xvfb_check.sh REPOSITORY}"
for tool in Xvfb xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
real_xvfb="$(command -v Xvfb)"

work="$(mktemp -d)"
source "$repo/scripts/xvfb.sh"
other_pid=""
fake_lock=""
end_pid() {
    [[ -n "$1" ]] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    local status=$?
    stop_xvfb
    end_pid "$other_pid"
    [[ -f "$work/taker_pid" ]] && kill "$(cat "$work/taker_pid")" 2>/dev/null
    [[ -n "$fake_lock" ]] && rm -f "$fake_lock"
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

failures=0
check() {
    local what="$1"
    shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what" >&2; failures=$((failures + 1)); fi
}
refused() { ! "$@"; }
answers() { xwininfo -root >/dev/null 2>&1; }
# A property one client sets on the root window is gone after a reset of the server.
kept_after_last_client() {
    xprop -root -f MIRVAK_RESET_MARK 8s -set MIRVAK_RESET_MARK kept &&
        xprop -root MIRVAK_RESET_MARK 2>/dev/null | grep -q '"kept"'
}
wait_for_lock() {  # DISPLAY PID: until the server of PID holds the display and answers
    for _ in $(seq 100); do
        [[ "$(xvfb_lock_holder "$1")" == "$2" ]] && DISPLAY=":$1" xwininfo -root >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# Another program's server.
other="$(xvfb_free_display)"
Xvfb ":$other" -nolisten tcp -noreset 2>/dev/null &
other_pid=$!
wait_for_lock "$other" "$other_pid" || { echo "FAIL: the other Xvfb did not start" >&2; exit 1; }

check "the other server's display is served by its own Xvfb" xvfb_serves_display "$other" "$other_pid"
check "a display held by another Xvfb is not ours" refused xvfb_serves_display "$other" "$$"
check "a display without a lock file is served by nobody" refused xvfb_serves_display 98765 "$other_pid"
check "a malformed display number is refused" refused xvfb_serves_display "0; true" "$other_pid"
check "a free display is neither locked nor listened on" \
    bash -c 'n="$1"; [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]' _ "$(xvfb_free_display)"
fake=$((50000 + $$ % 10000))
if [[ ! -e "/tmp/.X$fake-lock" ]]; then
    fake_lock="/tmp/.X$fake-lock"
    printf '%10d\n' "$$" >"$fake_lock"
    check "a lock naming a process that is not Xvfb is not a server's" refused xvfb_serves_display "$fake" "$$"
    rm -f "$fake_lock"
    fake_lock=""
fi

# An Xvfb whose display is taken from under it: on its first start another server takes the
# display it was given while it stays alive; the server that answers there is not ours.
# start_xvfb must refuse that display and start again on another.
mkdir -p "$work/bin"
cat >"$work/bin/Xvfb" <<EOF
#!/usr/bin/env bash
if [[ ! -e "$work/calls" ]]; then
    echo "\$1" >"$work/calls"
    "$real_xvfb" "\$1" -nolisten tcp -noreset 2>/dev/null &
    echo \$! >"$work/taker_pid"
    while :; do sleep 0.1; done
fi
echo "\$1" >>"$work/calls"
exec "$real_xvfb" "\$@"
EOF
chmod +x "$work/bin/Xvfb"
PATH="$work/bin:$PATH" start_xvfb "$work/xvfb.log"
ours="${DISPLAY#:}"
taken="$(head -n1 "$work/calls")"
check "start_xvfb started twice" test "$(wc -l <"$work/calls")" = 2
check "start_xvfb refused the display taken from under it" test ":$ours" != "$taken"
check "start_xvfb's display is served by its own Xvfb" xvfb_serves_display "$ours" "$xvfb_pid"
check "start_xvfb's server answers" answers
check "start_xvfb's server does not reset when its last client leaves" kept_after_last_client
check "the refusal is logged" grep -q "display $taken is not served by our Xvfb" "$work/xvfb.log"
end_pid "$(cat "$work/taker_pid")"
rm -f "$work/taker_pid"

# Once the other server has ended, its display is no longer served by it.
end_pid "$other_pid"
check "an ended Xvfb serves no display" refused xvfb_serves_display "$other" "$other_pid"
other_pid=""

if ((failures > 0)); then
    echo "FAIL: $failures checks failed" >&2
    exit 1
fi
echo "PASS: start_xvfb takes only a display its own Xvfb holds, and its server does not reset"
