# Sourced by the scripts that need an X server of their own.
#
#   start_xvfb WORKDIR [LOG]   starts Xvfb on a free display (screen $XVFB_SCREEN), exports
#                              DISPLAY, sets xvfb_pid
#   stop_xvfb                  ends it
#
# Xvfb reports the display it took once it is ready. Another server starting at the same moment
# can take that display from under it; then it starts again.
xvfb_pid=""

start_xvfb() {
    local work="$1" log="${2:-/dev/null}" attempt
    for attempt in 1 2 3; do
        : >"$work/display"
        Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$work/display" 2>"$log" &
        xvfb_pid=$!
        for _ in $(seq 100); do grep -q . "$work/display" && break; sleep 0.1; done
        if grep -q . "$work/display"; then
            export DISPLAY=":$(head -n1 "$work/display")"
            kill -0 "$xvfb_pid" 2>/dev/null && xwininfo -root >/dev/null 2>&1 && return 0
        fi
        stop_xvfb
    done
    return 1
}

stop_xvfb() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}
