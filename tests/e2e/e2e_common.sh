# Shared set-up of the end-to-end scripts, sourced after their arguments are read: checks the
# tools, makes the work folder `work`, and ends the program `app_pid` (when set) and our Xvfb and
# removes the folder when the script exits. `e2e_start_xvfb` starts our own X server;
# `e2e_wait_viewable`, `e2e_wait_exit` and `e2e_not_blank` wait for a window, wait for the program's
# end and check a screenshot; `e2e_wait_for` waits for a condition, `e2e_other_window_shown` for
# a window of the program besides its main window; `e2e_start_mirvak_without_printers` starts
# mirvak with the file output as its only printer, `e2e_shown`, `e2e_gone` and `e2e_keys` find a
# window, tell that it went and press keys in it; `e2e_setup_dialog_file` names the output file
# in the printer setup dialog; `e2e_enter_file_name` answers a file dialog.

for tool in Xvfb xwininfo xdotool import identify; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

work="$(mktemp -d)"
source "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../../scripts/xvfb.sh"
app_pid=""
e2e_cleanup() {
    local status=$?
    if [[ -n "$app_pid" ]]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
    stop_xvfb
    rm -rf "$work"
    exit "$status"
}
trap e2e_cleanup EXIT

e2e_start_xvfb() {
    start_xvfb "$work/xvfb.log" || { echo "FAIL: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
}

# e2e_wait_viewable NAME [SECONDS]: waits (at most SECONDS, 10 unless told) until a window named
# exactly NAME is viewable and sets e2e_window to it (Qt makes others of that name that are never
# mapped). Returns 1 when none is shown in time, 2 when the program app_pid ends first.
e2e_wait_viewable() {
    local name="$1" tenths=$((${2:-10} * 10)) id
    for _ in $(seq "$tenths"); do
        for id in $(xdotool search --name "^$name\$" 2>/dev/null); do
            if xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
                e2e_window="$id"
                return 0
            fi
        done
        [[ -z "$app_pid" ]] || kill -0 "$app_pid" 2>/dev/null || return 2
        sleep 0.1
    done
    return 1
}

# e2e_wait_for COMMAND...: runs COMMAND every tenth of a second until it succeeds, about 60 s at
# most (then returns 1), far more than a busy machine needs. When the program app_pid ends first,
# the script fails (its own `fail`).
e2e_wait_for() {
    for _ in $(seq 600); do
        "$@" && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended early"
        sleep 0.1
    done
    return 1
}

# e2e_other_window_shown WINDOW: true when a viewable window of the program app_pid other than
# WINDOW is shown (a dialog, a message box, a menu's popup; there is no window manager to ask for
# the active one); sets e2e_window to it.
e2e_other_window_shown() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        if [[ "$id" != "$1" ]] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
            e2e_window="$id"
            return 0
        fi
    done
    return 1
}

# e2e_enter_file_name DIALOG NAME COMMAND...: types NAME into the file dialog DIALOG and presses
# Return, until COMMAND succeeds (checked for 10 s). A busy machine may drop keys the dialog was
# not ready for: the name is typed again then, three times at most. Returns 1 when COMMAND never
# succeeded.
e2e_enter_file_name() {
    local dialog="$1" name="$2" n
    shift 2
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$dialog" 2>/dev/null || true
        xdotool key ctrl+a
        xdotool type --delay 50 "$name"
        xdotool key Return
        for ((n = 0; n < 50; n++)); do
            "$@" && return 0
            sleep 0.2
        done
    done
    return 1
}

# e2e_wait_exit SECONDS: waits at most SECONDS for the program app_pid to end. When it has, sets
# e2e_status to its exit status, clears app_pid and returns 0; otherwise e2e_status is empty.
e2e_wait_exit() {
    e2e_status=""
    for _ in $(seq $(($1 * 10))); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            wait "$app_pid" && e2e_status=0 || e2e_status=$?
            app_pid=""
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# e2e_not_blank FILE MIN_DEVIATION MIN_COLOURS: true when the picture's standard deviation is above
# MIN_DEVIATION and it has at least MIN_COLOURS colours; sets e2e_deviation and e2e_colours.
e2e_not_blank() {
    e2e_deviation="$(identify -format '%[fx:standard_deviation]' "$1")"
    e2e_colours="$(identify -format '%k' "$1")"
    awk -v d="$e2e_deviation" -v k="$e2e_colours" -v min_d="$2" -v min_k="$3" \
        'BEGIN { exit !(d > min_d && k >= min_k) }'
}

# e2e_start_mirvak_without_printers EXECUTABLE HOME_FOLDER USER_HOME: starts mirvak in its home
# folder with HOME set to USER_HOME and no printer of the machine, so the setup dialog offers the
# file output whatever the machine has; sets app_pid. Its output goes to $work/mirvak.log.
e2e_start_mirvak_without_printers() {
    mkdir -p "$work/runtime"
    chmod 700 "$work/runtime"
    (cd "$2" && exec env -u QT_QPA_PLATFORM HOME="$3" XDG_RUNTIME_DIR="$work/runtime" \
        CUPS_SERVER="$work/no-cups.sock" "$1" >"$work/mirvak.log" 2>&1) &
    app_pid=$!
}

# e2e_shown NAME: waits until a window named exactly NAME is on screen (20 s at most, else the
# script's own `fail`); its id goes to `found`.
e2e_shown() {
    e2e_wait_viewable "$1" 20 || fail "no window \"$1\""
    found="$e2e_window"
}

# e2e_gone WINDOW: true when the window is not on screen (any more).
e2e_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# e2e_keys WINDOW KEY...: presses the keys in WINDOW (there is no window manager to give it the
# focus); "-": in the window that has it (an open menu keeps it).
e2e_keys() {
    local window="$1"
    shift
    [[ "$window" == - ]] || xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --delay 150 "$@"
}

# e2e_setup_dialog_file PATH: waits for the printer setup dialog and types PATH into its output
# file's field; the dialog's id goes to `setup`.
e2e_setup_dialog_file() {
    e2e_shown "プリンタの設定"
    setup="$found"
    sleep 0.5
    e2e_keys "$setup" alt+f ctrl+a
    xdotool type --delay 40 "$1"
    sleep 0.5
}
