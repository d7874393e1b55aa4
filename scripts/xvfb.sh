# Sourced by the scripts that need an X server of their own.
#
#   start_xvfb [LOG]           starts Xvfb on a free display (screen $XVFB_SCREEN), exports
#                              DISPLAY, sets xvfb_pid; the server's messages go to LOG
#   stop_xvfb                  ends it
#   xvfb_serves_display N PID  true when display :N is held by the live Xvfb of process PID
#   xvfb_free_display          prints a display number that no server holds now
#
# A display is taken only when its lock file names our own live Xvfb before and after the server
# answers: an answer alone may come from another program's server that is about to go away, or
# one that took the display from under ours. Otherwise ours is ended and started again on another
# display. (Xvfb writes no lock file when it chooses the display itself with -displayfd, so the
# number is chosen here.)
#
# The server runs with -noreset: an X server resets when its last client leaves, and a client that
# connects during the reset is refused. Scripts that start programs one after another would meet a
# reset at every start.
xvfb_pid=""

xvfb_lock_holder() {
    tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock" || true
}

xvfb_serves_display() {
    local display="$1" pid="$2" comm
    [[ "$display" =~ ^[0-9]+$ && "$pid" =~ ^[0-9]+$ ]] || return 1
    kill -0 "$pid" 2>/dev/null || return 1
    comm="$(cat "/proc/$pid/comm" 2>/dev/null)" || return 1
    [[ "$comm" == Xvfb ]] || return 1
    [[ "$(xvfb_lock_holder "$display")" == "$pid" ]]
}

# Starts from a random number so that runs side by side seldom try the same display.
xvfb_free_display() {
    local n=$((100 + RANDOM % 800)) i
    for ((i = 0; i < 1000; i++, n = n < 999 ? n + 1 : 100)); do
        if [[ ! -e "/tmp/.X$n-lock" && ! -e "/tmp/.X11-unix/X$n" ]]; then
            echo "$n"
            return 0
        fi
    done
    return 1
}

start_xvfb() {
    local log="${1:-/dev/null}" attempt display holder
    for attempt in 1 2 3 4 5; do
        display="$(xvfb_free_display)" || return 1
        Xvfb ":$display" -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 2>>"$log" &
        xvfb_pid=$!
        for _ in $(seq 100); do
            kill -0 "$xvfb_pid" 2>/dev/null || break  # it could not take the display
            holder="$(xvfb_lock_holder "$display")"
            if [[ "$holder" == "$xvfb_pid" ]]; then
                if DISPLAY=":$display" xwininfo -root >/dev/null 2>&1 &&
                    xvfb_serves_display "$display" "$xvfb_pid"; then
                    export DISPLAY=":$display"
                    return 0
                fi
            elif [[ -n "$holder" ]]; then
                break  # another server holds it
            fi
            sleep 0.1
        done
        echo "start_xvfb: display :$display is not served by our Xvfb (pid $xvfb_pid), attempt $attempt" >>"$log"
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
