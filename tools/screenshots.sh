#!/usr/bin/env bash
# Re-makes every picture of the manual (docs/manual/images/*.png) and the README's pictures of the
# main window (docs/screenshots/), all from the real programs on fresh home folders:
#
#  - every picture tests/qt/form1_screenshots renders of mirvak's real windows on the offscreen
#    platform (the main window in its layouts and setting modes, the conditions menu, the
#    standard-finish editor, ...): into docs/manual/images/, and those the README shows into
#    docs/screenshots/ as before;
#  - mirvak under an X server of its own, driven from the keyboard as a user would: the menu
#    数量算出 (results_menu), the message of 印刷 before any calculation (print_refused), the
#    summary that 演算実行 shows with 画面表示 marked (summary) and the printer setup dialog on
#    "PDF ファイルに出力" (printer_setup);
#  - the sample property's three pages as 全印刷 prints them into PDF files (tests/qt/printed_page),
#    rendered with pdftoppm (printed_l_wall, printed_base, printed_u_ditch);
#  - tovelbra's windows as its end-to-end run under Xvfb shoots them (tests/e2e/run_tovelbra_e2e.sh):
#    the start, the file's lines and the final message (tovelbra_start, tovelbra_lines,
#    tovelbra_finished).
#
# The manual's pictures are made in a scratch folder and replace docs/manual/images/*.png only
# when every one was made, so a failed run leaves the old set.
#
#   tools/screenshots.sh [BUILD_DIR]      (default: build)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(readlink -f "${1:-$repo/build}")"
manual_images="$repo/docs/manual/images"
readme_pictures="$repo/docs/screenshots"

command -v pdftoppm >/dev/null || { echo "screenshots.sh: pdftoppm is not installed" >&2; exit 1; }

[[ -f "$build/build.ninja" ]] || cmake -S "$repo" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target form1_screenshots printed_page mirvak tovelbra

# The work folder `work`, our own X server and the end of mirvak (app_pid) when the script ends,
# as the end-to-end tests have them.
source "$repo/tests/e2e/e2e_common.sh"
fail() {
    echo "screenshots.sh: $*" >&2
    [[ -f "$work/mirvak.log" ]] && cat "$work/mirvak.log" >&2
    exit 1
}
shots="$work/shots"  # the manual's pictures, until all are made
mkdir -p "$shots"

# --- mirvak's windows on the offscreen platform: every picture the program writes.
"$repo/scripts/prepare-home" "$work/form1-home" >/dev/null
mkdir -p "$work/form1"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    "$build/tests/qt/form1_screenshots" "$work/form1-home" "$work/form1"
form1_pictures=("$work"/form1/*.png)
[[ -e "${form1_pictures[0]}" ]] || fail "form1_screenshots made no picture"
# The names the pictures below take are this script's own.
for picture in "${form1_pictures[@]}"; do
    name="$(basename "$picture")"
    case "$name" in
        results_menu.png | print_refused.png | summary.png | printer_setup.png | printed_*.png | tovelbra_*.png)
            fail "form1_screenshots writes $name, a name this script gives another picture" ;;
    esac
done
cp "${form1_pictures[@]}" "$shots/"

# --- The sample property's pages, printed with 全印刷 into page.pdf, page-2.pdf, page-3.pdf.
"$repo/scripts/prepare-home" "$work/print-home" >/dev/null
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    "$build/tests/qt/printed_page" "$work/print-home" "$work/page.pdf"
kinds=(l_wall base u_ditch)
i=0
for pdf in "$work/page.pdf" "$work/page-2.pdf" "$work/page-3.pdf"; do
    [[ -f "$pdf" ]] || fail "printed_page did not print $pdf"
    pdftoppm -png -r 100 -singlefile "$pdf" "$work/printed_${kinds[$i]}"
    i=$((i + 1))
done

# --- tovelbra under Xvfb: its end-to-end run shoots every window it passes through.
bash "$repo/tests/e2e/run_tovelbra_e2e.sh" "$build/bin/tovelbra" "$repo" "$work/tovelbra" >/dev/null ||
    fail "the tovelbra run failed"
# Its open dialog shows the run's temporary folder and the file's date, which change at every run:
# that picture is left out.
rm -f "$work/tovelbra/tovelbra_failure.png" "$work/tovelbra/tovelbra_open_dialog.png"

# --- mirvak under Xvfb, driven from the keyboard.
XVFB_SCREEN=1024x768x24 e2e_start_xvfb
user="$work/user"
home="$user/mirvak"
mkdir -p "$user"
"$repo/scripts/prepare-home" "$home" >/dev/null
e2e_start_mirvak_without_printers "$build/bin/mirvak" "$home" "$user"

# Saves window $2 as picture $1 and checks that it is not blank.
shoot() {
    import -window "$2" "$shots/$1.png"
    e2e_not_blank "$shots/$1.png" 0.02 1 || fail "the picture $1 is blank"
}
# The message box (the window titled "Mirvak") that the keys $2... in window $1 bring up.
message_after() {
    local window="$1"
    shift
    e2e_keys "$window" "$@"
    e2e_wait_viewable "Mirvak" 20 || fail "no message after $*"
    message="$e2e_window"
    sleep 0.5
}
confirm() {  # confirm MESSAGE_WINDOW
    e2e_keys "$1" Return
    e2e_wait_for e2e_gone "$1" || fail "the message stayed"
}

e2e_shown "Mirvak：サンプル物件"
main="$found"
sleep 1

# The menu 数量算出 open (a popup window of its own), shot with the window around it.
e2e_keys "$main" alt+i
e2e_wait_for e2e_other_window_shown "$main" || fail "the menu 数量算出 did not open"
sleep 0.5
read -r x y w h < <(xwininfo -id "$main" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
         /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$shots/results_menu.png"

# 印刷 before any calculation: the refusal.
message_after - p
shoot print_refused "$message"
confirm "$message"

# 画面表示 marked, then 演算実行: the summary.
e2e_keys "$main" alt+j d
message_after "$main" alt+i d
shoot summary "$message"
confirm "$message"

# 印刷 of the sheet just calculated: the printer setup dialog, on the file output. The output
# file's field gets the name a user's first dialog proposes (the temporary folder's name would
# change at every run); the dialog is cancelled, which ends 印刷 without a message.
e2e_keys "$main" alt+i p
e2e_setup_dialog_file "/home/user/mirvak/print.pdf"
shoot printer_setup "$setup"
e2e_keys "$setup" Escape
e2e_wait_for e2e_gone "$setup" || fail "the printer setup dialog stayed"

# ﾌｧｲﾙ > 終了.
e2e_keys "$main" alt+f q
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then fail "mirvak did not end after 終了"; fi
wait "$app_pid" || fail "mirvak ended with status $?"
app_pid=""

# --- Every picture made: the manual's set is replaced; the README's pictures of the main window
# (those of docs/screenshots/ that form1_screenshots renders) are rendered again, as before.
cp "$work"/printed_*.png "$work"/tovelbra/*.png "$shots/"
mkdir -p "$manual_images"
rm -f "$manual_images"/*.png
cp "$shots"/*.png "$manual_images/"
for picture in "${form1_pictures[@]}"; do
    [[ ! -e "$readme_pictures/$(basename "$picture")" ]] || cp "$picture" "$readme_pictures/"
done
ls "$manual_images"
