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
#  - the manual's first steps followed from a fresh home: 物件選択 with a new name typed, the input
#    box of 拾い追加, the wall's dimensions, the summary, the printed page, the menu Help with
#    連続Text出力 marked, the ﾃｷｽﾄ出力 dialog, the text output decoded in a terminal (xterm with
#    less) and tovelbra's print of it; both PDF files must come out (first_*, text_output_*);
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
        results_menu.png | print_refused.png | summary.png | printer_setup.png | printed_*.png | tovelbra_*.png | \
            first_*.png | text_output_*.png)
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
# The screen's part from the main window's corner, $1 wide and $2 high, as picture $3 (an open
# menu is a window of its own).
shoot_screen() {
    local x y
    read -r x y < <(xwininfo -id "$main" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    import -window root -crop "${1}x${2}+${x}+${y}" +repage "$shots/$3.png"
    e2e_not_blank "$shots/$3.png" 0.02 1 || fail "the picture $3 is blank"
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
read -r w h < <(xwininfo -id "$main" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
shoot_screen "$w" "$h" results_menu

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

# --- The first steps of the manual, followed on a fresh home as a new user would: a new property
# typed over "新規作成", a pick-up added, one L-type wall's dimensions typed, 演算実行 with 画面表示,
# 印刷 to a PDF file, the continuous ﾃｷｽﾄ出力, the file shown decoded in a terminal, and tovelbra
# printing it to another PDF file. Each PDF must have come out, one A4 page each.
user="$work/first-user"
home="$user/mirvak"
mkdir -p "$user"
"$repo/scripts/prepare-home" "$home" >/dev/null
# The open dialogs list the files with their dates: the sample's date is fixed for the pictures.
touch -d "2026-04-01 09:00" "$home/サンプル物件.Fa1"
e2e_start_mirvak_without_printers "$build/bin/mirvak" "$home" "$user"
e2e_shown "Mirvak：サンプル物件"
main="$found"
sleep 1

# A dialog of the program other than the main window, shown after the keys or clicks: `dialog`.
dialog_shown() {
    e2e_wait_for e2e_other_window_shown "$main" || fail "no dialog after $1"
    dialog="$e2e_window"
    sleep 1
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
}
# Saves dialog $2 as picture $1 without its top row (the folder's path, which changes at every run).
shoot_without_path() {
    local w h
    read -r w h < <(xwininfo -id "$2" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    import -window "$2" -crop "${w}x$((h - 36))+0+36" +repage "$shots/$1.png"
    e2e_not_blank "$shots/$1.png" 0.02 1 || fail "the picture $1 is blank"
}
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.5; }
# Types $3 into the main window's box at $1 $2 (a triple click selects what is there).
type_at() {
    xdotool mousemove --window "$main" "$1" "$2" click --repeat 3 1
    sleep 0.2
    xdotool type --delay 40 "$3"
}

# ﾌｧｲﾙ > 物件選択: the new name typed over "新規作成", then the message, then the empty property.
e2e_keys "$main" alt+f f
dialog_shown 物件選択
xdotool type --delay 60 "南町擁壁"
sleep 0.5
shoot_without_path first_new_property "$dialog"
e2e_keys - Return
e2e_wait_viewable "Mirvak：南町擁壁" 20 || fail "the new property did not open"
e2e_wait_viewable "Mirvak" 20 || fail "no message on the new property"
confirm "$e2e_window"
[[ -f "$home/南町擁壁.Fa1" ]] || fail "the new property file was not made"

# 拾い追加: the input box with the name typed.
click 646 40
dialog_shown 拾い追加
xdotool type --delay 60 "北側擁壁"
sleep 0.5
shoot first_input_box "$dialog"
e2e_keys - Return
e2e_wait_for e2e_gone "$dialog" || fail "the input box stayed"

# One L-type wall: its dimensions and two finishes.
type_at 377 40 8000     # 延べ長さ
type_at 267 73 200      # 幅(W)
type_at 121 153 1000    # 仕上げ高[表]
type_at 457 113 300     # 仕上げ高[裏]
type_at 121 245 400     # 根入長
type_at 121 294 50      # 均しｺﾝ
type_at 121 322 100     # 砕石
type_at 319 401 1200    # ﾍﾞｰｽ幅
type_at 457 267 250     # ﾍﾞｰｽ(B)
click 768 94            # 仕上[表面] ▼: 吹付タイル, the second
click 614 123
click 768 190           # 仕上[裏面] ▼: 打放補修, the first
click 614 206
xdotool mousemove 900 700
sleep 0.5
shoot first_wall "$main"

# 条件 > 画面表示, then 数量算出 > 演算実行: the summary.
e2e_keys "$main" alt+j d
message_after "$main" alt+i d
shoot first_summary "$message"
confirm "$message"

# 印刷 to the PDF file the dialog proposes, ~/mirvak/print.pdf.
e2e_keys "$main" alt+i p
e2e_shown "プリンタの設定"
setup="$found"
sleep 0.5
e2e_keys "$setup" alt+p
e2e_wait_for e2e_gone "$setup" || fail "the printer setup dialog stayed"
e2e_wait_for test -s "$home/print.pdf" || fail "印刷 wrote no ~/mirvak/print.pdf"
sleep 1
pdfinfo "$home/print.pdf" | grep -q "^Page size: *595 x 842 pts (A4)" || fail "print.pdf is not an A4 page"
pdftoppm -png -r 60 -singlefile "$home/print.pdf" "$shots/first_printed"

# Help > Help > 連続Text出力 (the last item of the menu Help, then its submenu), shot open.
e2e_keys "$main" alt+h Up Right
e2e_wait_for e2e_other_window_shown "$main" || fail "the menu Help did not open"
sleep 0.5
e2e_keys - q
e2e_keys "$main" alt+h Up Right
sleep 1
shoot_screen 560 190 first_continuous
e2e_keys - Escape Escape Escape

# 数量算出 > ﾃｷｽﾄ出力: the dialog with the file's name typed; the summary once more (画面表示).
e2e_keys "$main" alt+i t
e2e_shown "テキスト出力ファイルを選択"
dialog="$found"
sleep 1
e2e_keys "$dialog" ctrl+a
xdotool type --delay 60 "南町擁壁"
sleep 0.5
shoot_without_path text_output_dialog "$dialog"
e2e_keys "$dialog" Return
e2e_wait_for e2e_gone "$dialog" || fail "the text output dialog stayed"
e2e_wait_viewable "Mirvak" 20 || fail "no summary in the text output"
confirm "$e2e_window"
e2e_wait_for test -s "$home/南町擁壁.txt" || fail "ﾃｷｽﾄ出力 wrote no ~/mirvak/南町擁壁.txt"

# ﾌｧｲﾙ > 終了.
e2e_keys "$main" alt+f q
e2e_wait_exit 20 || fail "mirvak did not end after 終了"
[[ "$e2e_status" == 0 ]] || fail "mirvak ended with status $e2e_status"

# The text output in a terminal, decoded from code page 932.
command -v xterm >/dev/null || fail "xterm is not installed (scripts/deps installs it)"
(cd "$home" && exec env LANG=C.UTF-8 LC_ALL=C.UTF-8 xterm -geometry 140x40+0+0 -fa "DejaVu Sans Mono" -fd IPAGothic -fs 10 \
    -bg white -fg black -T 南町擁壁.txt \
    -e sh -c 'iconv -f CP932 -t UTF-8 南町擁壁.txt | less' >"$work/xterm.log" 2>&1) &
app_pid=$!
e2e_wait_viewable "南町擁壁.txt" 20 || fail "no terminal with the text output"
terminal="$e2e_window"
sleep 2
shoot text_output_editor "$terminal"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""

# tovelbra: TextFile読込, the file's name, 印刷開始; the first printer setup (for the sheets before
# the last: there are none) to ~/mirvak/tovelbra.pdf, the second (the last sheet) as it proposes.
(cd "$home" && exec env -u QT_QPA_PLATFORM HOME="$user" XDG_RUNTIME_DIR="$work/runtime" \
    CUPS_SERVER="$work/no-cups.sock" "$build/bin/tovelbra" >"$work/tovelbra.log" 2>&1) &
app_pid=$!
e2e_shown "Tovelbra"
main="$found"
window_is() { xwininfo -id "$main" | awk -v want="$1" '/Width:/ {w=$2} /Height:/ {h=$2} END {exit !(w "x" h == want)}'; }
e2e_wait_for window_is 128x84 || fail "tovelbra's first window did not show"
sleep 0.5
click 60 20
dialog_shown TextFile読込
xdotool type --delay 60 "南町擁壁.txt"
e2e_keys - Return
e2e_wait_for window_is 321x209 || fail "tovelbra did not show the file's lines"
sleep 0.5
click 260 184
e2e_shown "プリンタの設定"
setup="$found"
sleep 0.5
e2e_keys "$setup" alt+f ctrl+a
xdotool type --delay 40 "$home/tovelbra.pdf"
e2e_keys "$setup" alt+p
e2e_wait_for e2e_gone "$setup" || fail "tovelbra's first printer setup dialog stayed"
e2e_shown "プリンタの設定"
setup="$found"
sleep 0.5
e2e_keys "$setup" alt+p
e2e_wait_for e2e_gone "$setup" || fail "tovelbra's second printer setup dialog stayed"
e2e_wait_for e2e_other_window_shown "$main" || fail "tovelbra showed no final message"
confirm "$e2e_window"
e2e_wait_exit 20 || fail "tovelbra did not end after its final message"
[[ -s "$home/tovelbra.pdf" ]] || fail "tovelbra wrote no ~/mirvak/tovelbra.pdf"
pdfinfo "$home/tovelbra.pdf" | grep -q "^Page size: *595 x 842 pts (A4)" || fail "tovelbra.pdf is not an A4 page"
pdftotext "$home/tovelbra.pdf" - | grep -q "北側擁壁" || fail "tovelbra.pdf does not hold the pick-up"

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
