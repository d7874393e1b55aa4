#!/usr/bin/env bash
# Runs a test program beside a cupsd of its own with two raw queues (private_cupsd.sh). The program
# finds the daemon through CUPS_SERVER and the queues' names in MIRVAK_CUPS_QUEUES (separated by
# blanks); each job a queue gets is saved as its own file in MIRVAK_CUPS_OUT.
#
#   run_with_cupsd.sh TEST_EXECUTABLE [ARGUMENT...]
#
# Exits 77 (skipped) where a private cupsd cannot run; otherwise with the program's status.
set -euo pipefail

[[ $# -ge 1 ]] || { echo "usage: run_with_cupsd.sh TEST_EXECUTABLE [ARGUMENT...]" >&2; exit 2; }

source "$(dirname "$(readlink -f "$0")")/private_cupsd.sh"
start_private_cupsd mirvak-pdf mirvak-two
export MIRVAK_CUPS_QUEUES="mirvak-pdf mirvak-two"
export MIRVAK_CUPS_OUT="$dir/out"
status=0
timeout 300 "$@" || status=$?
exit "$status"
