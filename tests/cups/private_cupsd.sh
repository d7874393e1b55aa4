# Sourced by the scripts of the CUPS tests: start_private_cupsd QUEUE... starts a cupsd of its own
# (configuration, spool, logs and a domain socket in a private folder; no network address, never
# the system's configuration or daemon) and adds raw queues whose backend saves every job as its
# own file in "$dir/out". It exports CUPS_SERVER (the socket) and XDG_RUNTIME_DIR, and stops the
# daemon and removes the folder when the script ends. It exits 77 (skipped) where a private
# cupsd cannot run: not root, or CUPS missing.

start_timeout=20

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

start_private_cupsd() {
    [[ "$(id -u)" == 0 ]] || skip "cupsd needs root to run its backends and filters (uid $(id -u))"
    for tool in cupsd lpadmin lpstat cupsenable cupsaccept; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps installs it)"
    done
    system_bin=/usr/lib/cups
    [[ -d "$system_bin/filter" ]] || skip "no CUPS programs in $system_bin"
    id lp >/dev/null 2>&1 || skip "no user lp for cupsd's child processes"

    # The private folder is readable by lp (cupsd's children), writable only by root.
    dir="$(mktemp -d /tmp/mirvak-cups.XXXXXX)"
    chmod 0755 "$dir"
    cupsd_pid=""
    trap stop_private_cupsd EXIT
    trap "exit 143" TERM INT HUP

    mkdir -p "$dir"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log,out,bin/backend}
    chmod 0710 "$dir/spool"
    chmod 1770 "$dir/spool/tmp"
    chgrp lp "$dir/spool" "$dir/spool/tmp"
    for sub in filter cgi-bin daemon monitor notifier driver; do
        if [[ -e "$system_bin/$sub" ]]; then ln -s "$system_bin/$sub" "$dir/bin/$sub"; fi
    done

    # The backend: each job to out/job-<id>.pdf, written under a temporary name first so a file in
    # out/ is always whole. Mode 0700 makes cupsd run it as root.
    cat >"$dir/bin/backend/mirvakpdf" <<'SH'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'direct mirvakpdf "Unknown" "Jobs saved in a folder"'
    exit 0
fi
out="${DEVICE_URI#mirvakpdf:}"
name="$out/job-$(printf '%05d' "$1").pdf"
if [ $# -ge 6 ]; then cat "$6" >"$name.part" || exit 1; else cat >"$name.part" || exit 1; fi
mv "$name.part" "$name"
SH
    chmod 0700 "$dir/bin/backend/mirvakpdf"

    socket="$dir/cups.sock"
    cat >"$dir/etc/cupsd.conf" <<EOF2
LogLevel info
Listen $socket
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
PreserveJobFiles No
<Location />
  Order deny,allow
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF2
    cat >"$dir/etc/cups-files.conf" <<EOF2
ServerRoot $dir/etc
ServerBin $dir/bin
ServerKeychain $dir/etc/ssl
CreateSelfSignedCerts no
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/etc/printcap
User lp
Group lp
SystemGroup root
LogFileGroup root
FileDevice No
EOF2

    cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
    cupsd_pid=$!
    export CUPS_SERVER="$socket"
    for ((i = 0; i < start_timeout * 10; i++)); do
        [[ -S "$socket" ]] && lpstat -r >/dev/null 2>&1 && break
        kill -0 "$cupsd_pid" 2>/dev/null || { cat "$dir/log/cupsd.out" >&2; fail "cupsd ended at start"; }
        sleep 0.1
    done
    lpstat -r >/dev/null 2>&1 || fail "cupsd did not answer on $socket within ${start_timeout}s"
    echo "cupsd: pid $cupsd_pid on $socket"

    # Raw queues: the PDF Qt makes reaches the backend as it is (lpadmin warns that raw queues are
    # deprecated; they still work and need no driver).
    local queue
    for queue in "$@"; do
        lpadmin -p "$queue" -v "mirvakpdf:$dir/out" -m raw -E 2>"$dir/log/lpadmin.err" ||
            fail "lpadmin: $(cat "$dir/log/lpadmin.err")"
        lpstat -p "$queue" >/dev/null || fail "the queue $queue was not added"
        cupsenable "$queue"
        cupsaccept "$queue"
    done

    export XDG_RUNTIME_DIR="$dir/run"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

stop_private_cupsd() {
    local status=$?
    if [[ -n "$cupsd_pid" ]]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    if ((status != 0)) && [[ -f "$dir/log/error_log" ]]; then
        echo "--- cupsd error_log" >&2
        tail -n 40 "$dir/log/error_log" >&2
    fi
    rm -rf "$dir"
    exit "$status"
}
