#!/usr/bin/env bash
# End to end: 全印刷 of a property of 500 pick-ups into PDF files under our own Xvfb, driven from
# the keyboard as a user would: 数量算出 > 全印刷, the printer setup dialog on the file output, then
# the progress window "全印刷" with its label, 中止 pressed while it prints; the pages printed
# until then stay, no further page comes, the message is confirmed and mirvak ends by its menu.
# Screenshots of the progress window and of the message go to OUTPUT_DIR.
#
#   run_print_all_stop_e2e.sh MIRVAK_EXECUTABLE REPOSITORY OUTPUT_DIR
set -euo pipefail

exe="${1:?usage: run_print_all_stop_e2e.sh MIRVAK_EXECUTABLE REPOSITORY OUTPUT_DIR}"
repo="${2:?repository folder}"
out="${3:?output folder}"
title="Mirvak：サンプル物件"
pickups=500

source "$(dirname "$(readlink -f "$0")")/e2e_common.sh"
source "$repo/tests/support/many_pickups.sh"
fail() {
    echo "FAIL: $*" >&2
    [[ -f "$work/mirvak.log" ]] && cat "$work/mirvak.log" >&2
    exit 1
}

e2e_start_xvfb
echo "X server: display $DISPLAY, our Xvfb pid $xvfb_pid"

user="$work/user"
home="$user/mirvak"
mkdir -p "$user" "$work/pdf"
"$repo/scripts/prepare-home" "$home" >/dev/null
many_pickups "$home/サンプル物件.Fa1" "$pickups"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(readlink -f "$0")")/lsan.supp"
e2e_start_mirvak_without_printers "$exe" "$home" "$user"

pdfs() { find "$work/pdf" -name '*.pdf' | wc -l; }

e2e_shown "$title"
main="$found"
sleep 1

# 数量算出 > 全印刷: the setup dialog, on the file output, told to print into pdf/all.pdf.
e2e_keys "$main" alt+i a
e2e_setup_dialog_file "$work/pdf/all.pdf"
e2e_keys "$setup" Return
e2e_wait_for e2e_gone "$setup" || fail "the printer setup dialog stayed"

# The progress window, while the pages are printed.
e2e_wait_viewable "全印刷" 20 || fail "no progress window \"全印刷\" (pages printed: $(pdfs))"
progress="$e2e_window"
sleep 1
mkdir -p "$out"
import -window root "$out/print_all_progress_screen.png"
import -window "$progress" "$out/print_all_progress.png"
e2e_not_blank "$out/print_all_progress.png" 0.02 2 || fail "the progress window's picture is blank"
echo "progress window shot: $out/print_all_progress.png (screen: $out/print_all_progress_screen.png)"

# 中止: the button has the focus of its window.
e2e_keys "$progress" space
e2e_wait_for e2e_gone "$progress" || fail "the progress window stayed after 中止"
e2e_shown "Mirvak"
message="$found"
sleep 0.5
import -window "$message" "$out/print_all_stopped.png"
printed="$(pdfs)"
sleep 1
[[ "$(pdfs)" == "$printed" ]] || fail "pages went on after 中止: $printed, then $(pdfs)"
((printed >= 1 && printed < pickups)) || fail "$printed pages printed of $pickups"
echo "stopped after $printed of $pickups pages"
e2e_keys "$message" Return
e2e_wait_for e2e_gone "$message" || fail "the message stayed"

# ﾌｧｲﾙ > 終了.
e2e_keys "$main" alt+f q
e2e_wait_exit 10 || fail "mirvak did not end after 終了"
[[ "$e2e_status" == 0 ]] || fail "mirvak ended with status $e2e_status"
echo "PASS: 全印刷 showed its progress window and stopped on 中止 after $printed pages"
