# Shared set-up of the end-to-end scripts, sourced after their arguments are read: checks the
# tools, makes the work folder `work`, and ends the program `app_pid` (when set) and our Xvfb and
# removes the folder when the script exits. `e2e_start_xvfb` starts our own X server.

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
