#!/usr/bin/env bash
# Real CUPS: starts a cupsd of its own (configuration, spool, logs and a domain socket in a
# private folder; no network address, never the system's configuration or daemon), adds a raw
# queue whose backend saves every job as its own file, runs print-all of a two-pick-up property
# to that queue and checks that exactly one PDF per pick-up arrived, in order, each a one-page PDF
# with its pick-up's name as title and on the page, and every text the program drew on it.
#
#   run_cups_print.sh CUPS_PRINT_ALL_EXECUTABLE
#
# Exits 77 (skipped) where a private cupsd cannot run: not root, or CUPS / poppler missing.
set -euo pipefail

exe="${1:?usage: run_cups_print.sh CUPS_PRINT_ALL_EXECUTABLE}"
queue="mirvak-pdf"
start_timeout=20
job_timeout=60

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[[ "$(id -u)" == 0 ]] || skip "cupsd needs root to run its backends and filters (uid $(id -u))"
for tool in cupsd lpadmin lpstat cupsenable cupsaccept pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps installs it)"
done
system_bin=/usr/lib/cups
[[ -d "$system_bin/filter" ]] || skip "no CUPS programs in $system_bin"
id lp >/dev/null 2>&1 || skip "no user lp for cupsd's child processes"

# The private folder is readable by lp (cupsd's children), writable only by root.
dir="$(mktemp -d /tmp/mirvak-cups.XXXXXX)"
chmod 0755 "$dir"
cupsd_pid=""
cleanup() {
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
trap cleanup EXIT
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

# A raw queue: the PDF Qt makes reaches the backend as it is (lpadmin warns that raw queues are
# deprecated; they still work and need no driver).
lpadmin -p "$queue" -v "mirvakpdf:$dir/out" -m raw -E 2>"$dir/log/lpadmin.err" ||
    fail "lpadmin: $(cat "$dir/log/lpadmin.err")"
lpstat -p "$queue" >/dev/null || fail "the queue $queue was not added"
cupsenable "$queue"
cupsaccept "$queue"

export XDG_RUNTIME_DIR="$dir/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
timeout 120 "$exe" "$queue" "$dir/jobs.txt" || fail "print-all to $queue failed"

for ((i = 0; i < job_timeout * 10; i++)); do
    [[ -z "$(lpstat -o "$queue" 2>/dev/null)" ]] && break
    sleep 0.1
done
[[ -z "$(lpstat -o "$queue")" ]] || fail "jobs still queued after ${job_timeout}s: $(lpstat -o "$queue")"

# What a page says with every kind of blank taken out (pdftotext gives U+3000 as a space).
squeeze() { LC_ALL=C sed 's/\xe3\x80\x80//g' | LC_ALL=C tr -d ' \t\n\f'; }

# jobs.txt: per job handed to the queue, its title and the texts of its page in drawing order.
mapfile -t jobs <"$dir/jobs.txt"
mapfile -t pdfs < <(find "$dir/out" -type f | sort)
((${#jobs[@]} == 2)) || fail "the program handed ${#jobs[@]} jobs, not 2"
((${#pdfs[@]} == ${#jobs[@]})) ||
    fail "${#pdfs[@]} files arrived for ${#jobs[@]} pick-ups: $(ls -A "$dir/out")"
for i in "${!pdfs[@]}"; do
    pdf="${pdfs[$i]}" file="$(basename "${pdfs[$i]}")"
    name="${jobs[$i]%%$'\t'*}"
    [[ "$(head -c 5 "$pdf")" == "%PDF-" ]] || fail "$file is not a PDF: $(head -c 16 "$pdf" | tr -c '[:print:]' .)"
    pages="$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')"
    title="$(pdfinfo "$pdf" | sed -n 's/^Title: *//p')"
    text="$(pdftotext -raw "$pdf" - | squeeze)"
    [[ "$pages" == 1 ]] || fail "$file has $pages pages"
    [[ "$title" == "$name" ]] || fail "$file has the title '$title', not '$name'"
    [[ "$text" == *"《$name》"* ]] || fail "$file does not name its pick-up '$name'"
    [[ "$text" == "$(cut -f2- <<<"${jobs[$i]}" | squeeze)" ]] ||
        fail "$file does not hold the texts of the page of '$name'"
    echo "$file: PDF, $pages page, title '$name', every text of the pick-up's page"
done
echo "PASS: ${#pdfs[@]} PDFs for ${#jobs[@]} pick-ups"
