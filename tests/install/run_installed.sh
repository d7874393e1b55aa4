#!/usr/bin/env bash
# The installed programs as an estimator meets them: installs the build into a temporary prefix,
# checks the desktop entries and the metainfo, moves the tree elsewhere (an unpacked package works
# wherever it is), then, as an ordinary user ("nobody" when the test runs as root) with a fresh
# HOME and the current folder elsewhere, starts the installed commands from PATH under Xvfb:
#
#   - mirvak prepares ~/mirvak (pictures, sample, Qrtt.dat naming the sample) and opens
#     "Mirvak：サンプル物件";
#   - a second start keeps a changed file of the home and copies a missing one again;
#   - tovelbra opens its window; both windows carry the program's icon;
#   - the arguments reach the program, and the hidden mode starts the installed tovelbra;
#   - Help > 説明書 and F1 in mirvak, and F1 in tovelbra, hand the installed manual to xdg-open (a
#     stand-in on PATH that notes what it was given);
#   - man shows the Japanese man pages under a Japanese locale, the English ones otherwise;
#   - a home that cannot be made or filled gives the message and a non-zero exit, and leaves what
#     was there as it was; started as from the desktop's menu (no terminal, a display) the message
#     is also shown in a window titled as the program's messages, and the command ends with 1 once
#     it is closed; from a terminal no window is shown.
#
#   run_installed.sh BUILD_DIR [PICTURES_DIR]
#
# The pictures of the start failures' windows go to PICTURES_DIR (startup_failure_PROGRAM.png).
set -euo pipefail

build="$(readlink -f "${1:?usage: run_installed.sh BUILD_DIR [PICTURES_DIR]}")"
pictures="${2:-}"
source "$(dirname "$(readlink -f "$0")")/../e2e/e2e_common.sh"
for tool in desktop-file-validate appstreamcli iconv setpriv; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

chmod 755 "$work"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }
prefix="$work/prefix"

# The desktop files and the metainfo, where the desktop looks for them.
for entry in "$prefix"/share/applications/*.desktop; do
    if out="$(desktop-file-validate "$entry" 2>&1)" && [[ -z "$out" ]]; then
        pass "desktop-file-validate $(basename "$entry")"
    else
        fail "desktop-file-validate $(basename "$entry"): $out"
    fi
    icon="$(sed -n 's/^Icon=//p' "$entry")"
    for size in scalable/apps/"$icon".svg 48x48/apps/"$icon".png 256x256/apps/"$icon".png; do
        [[ -s "$prefix/share/icons/hicolor/$size" ]] || fail "$(basename "$entry"): no icon $size"
    done
done
manual_action="$(sed -n '/^\[Desktop Action manual\]/,$ s/^Exec=//p' "$prefix/share/applications/org.mirvak.Mirvak.desktop")"
if [[ "$manual_action" == "xdg-open $prefix/share/mirvak/manual/index.html" && -s "$prefix/share/mirvak/manual/index.html" ]]; then
    pass "the action 説明書 opens the installed manual"
else
    fail "the action 説明書 runs \"$manual_action\""
fi
if out="$(appstreamcli validate --no-net --explain "$prefix"/share/metainfo/*.metainfo.xml 2>&1)" &&
    ! grep -qE '^(E|W):' <<<"$out"; then
    pass "appstreamcli validate"
else
    fail "appstreamcli validate: $out"
fi
grep -rIl --exclude='*.png' --exclude='*.bmp' -e "$build" -e "$(readlink -f "$build/..")" "$prefix" >"$work/refs" || true
[[ ! -s "$work/refs" ]] && pass "no installed file names the build or source tree" ||
    fail "installed files name the build or source tree: $(cat "$work/refs")"

# Unpacked elsewhere, it works the same.
mv "$prefix" "$work/moved"
prefix="$work/moved"
[[ -x "$prefix/libexec/mirvak/tovelbra" && -x "$prefix/libexec/mirvak/mirvak" ]] &&
    pass "tovelbra is installed beside mirvak, where the hidden menu starts it" ||
    fail "tovelbra is not beside the installed mirvak"

# The ordinary user.
user_home="$work/user"
runtime="$work/runtime"
elsewhere="$work/elsewhere"
# The desktop's browser: a stand-in xdg-open that notes each URL it gets.
stand_ins="$work/stand-ins"
opened="$work/opened"
mkdir -p "$user_home" "$runtime" "$elsewhere" "$stand_ins" "$opened"
chmod 700 "$runtime"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/urls"\n' "$opened" >"$stand_ins/xdg-open"
chmod 755 "$stand_ins" "$stand_ins/xdg-open"
if ((EUID == 0)); then
    chown 65534:65534 "$user_home" "$runtime" "$opened"
    run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    run_as=()
fi
as_user() { "${run_as[@]}" "$@"; }
e2e_start_xvfb
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(readlink -f "$0")")/../e2e/lsan.supp"
# start_as_user COMMAND [ARGS]: starts an installed command from PATH in $elsewhere.
start_as_user() {
    "${run_as[@]}" env -i HOME="$user_home" PATH="$stand_ins:$prefix/bin:/usr/bin:/bin" DISPLAY="$DISPLAY" \
        XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 \
        ${MIRVAK_HOME:+MIRVAK_HOME="$MIRVAK_HOME"} \
        ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} \
        bash -c 'cd "$1" && shift && exec "$@"' start "$elsewhere" "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
}
# end_app: ends the started program.
end_app() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}
# window_shown TITLE WHAT: the started program shows the window TITLE; then it is ended, and its
# windows are gone before the next start looks for one.
window_shown() {
    if e2e_wait_viewable "$1" 30; then
        pass "$2 opens \"$1\""
        # A busy machine may map the window a moment before its icon is set: wait up to 10 s.
        local tries
        for ((tries = 0; tries < 100; tries++)); do
            xprop -id "$e2e_window" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (' && break
            sleep 0.1
        done
        ((tries < 100)) || fail "the window \"$1\" has not the program's icon"
    else
        fail "$2 shows no window \"$1\": $(cat "$work/app.log")"
    fi
    end_app
    windows_gone "$1"
}
# windows_gone PATTERN: waits until no window's name matches ^PATTERN$ (the X server drops a
# program's windows a moment after it ended).
windows_gone() {
    for _ in $(seq 100); do
        [[ -z "$(xdotool search --name "^$1\$" 2>/dev/null)" ]] && return 0
        sleep 0.1
    done
    fail "the windows \"$1\" stayed after the program ended"
}

home="$user_home/mirvak"
start_as_user mirvak
window_shown "Mirvak：サンプル物件" "the first start of mirvak"
for f in "Qrtt.dat" "擁壁１.bmp" "設備基礎.bmp" "Ｕ字側溝.bmp" "サンプル物件.Fa1"; do
    [[ -s "$home/$f" ]] || fail "the first start left no $f in the home folder"
done
for f in "擁壁１.bmp" "設備基礎.bmp" "Ｕ字側溝.bmp"; do
    cmp -s "$home/$f" "$prefix/share/mirvak/$f" || fail "$f of the home is not the installed one"
done
dl="$(grep -a '^DL=' "$home/Qrtt.dat" | tr -d '\r' | iconv -f CP932 -t UTF-8)"
[[ "$dl" == "DL=$home/サンプル物件.Fa1" ]] && pass "Qrtt.dat names the home's sample: $dl" ||
    fail "Qrtt.dat has \"$dl\", not DL=$home/サンプル物件.Fa1"
[[ "$(stat -c %u "$home/Qrtt.dat")" == "$(as_user id -u)" ]] || fail "the home's files are not the user's"

# A changed file is kept, a missing one is copied again.
as_user cp "$home/設備基礎.bmp" "$home/擁壁１.bmp"
rm "$home/Ｕ字側溝.bmp"
start_as_user mirvak
window_shown "Mirvak：サンプル物件" "the second start of mirvak"
cmp -s "$home/擁壁１.bmp" "$prefix/share/mirvak/設備基礎.bmp" && pass "the second start kept the changed 擁壁１.bmp" ||
    fail "the second start overwrote the changed 擁壁１.bmp"
cmp -s "$home/Ｕ字側溝.bmp" "$prefix/share/mirvak/Ｕ字側溝.bmp" && pass "the second start copied the missing Ｕ字側溝.bmp again" ||
    fail "the second start did not copy the missing Ｕ字側溝.bmp"

start_as_user tovelbra
window_shown "Tovelbra" "tovelbra"

# The hidden mode's 数量算出 > 編集File印刷[β版] starts the installed tovelbra beside mirvak, in
# the home folder.
start_as_user mirvak QWMZ
if e2e_wait_viewable "Mirvak：サンプル物件" 30; then
    main_window="$e2e_window"
    companion=""
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$main_window" 2>/dev/null || true
        xdotool key alt+i
        sleep 0.5
        xdotool key e
        if e2e_wait_viewable "Tovelbra" 10; then
            companion="$(xdotool getwindowpid "$e2e_window")"
            break
        fi
        xdotool key Escape
    done
    if [[ -n "$companion" ]]; then
        exe="$(readlink "/proc/$companion/exe")"
        cwd="$(readlink "/proc/$companion/cwd")"
        [[ "$exe" == "$prefix/libexec/mirvak/tovelbra" && "$cwd" == "$home" ]] &&
            pass "編集File印刷[β版] starts the installed tovelbra in the home folder" ||
            fail "編集File印刷[β版] started $exe in $cwd"
        kill "$companion" 2>/dev/null || true
    else
        fail "編集File印刷[β版] showed no tovelbra window: $(cat "$work/app.log")"
    fi
else
    fail "mirvak QWMZ shows no main window: $(cat "$work/app.log")"
fi
end_app
windows_gone "(Mirvak：サンプル物件|Tovelbra)"

# The manual, one key away: Help > 説明書 and F1 in mirvak, F1 in tovelbra open the installed
# manual in the desktop's browser, at its top.
manual_url="file://$prefix/share/mirvak/manual/index.html"
# manual_opened WINDOW WHAT KEYS...: types KEYS at WINDOW; the browser is asked for the manual once.
manual_opened() {
    local window="$1" what="$2"
    shift 2
    rm -f "$opened/urls"
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key "$@"
    if e2e_wait_for test -s "$opened/urls" && sleep 0.5 && [[ "$(cat "$opened/urls")" == "$manual_url" ]]; then
        pass "$what opens $manual_url"
    else
        fail "$what asked the browser for \"$(cat "$opened/urls" 2>/dev/null)\", not $manual_url: $(cat "$work/app.log")"
    fi
}
start_as_user mirvak
if e2e_wait_viewable "Mirvak：サンプル物件" 30; then
    main_window="$e2e_window"
    manual_opened "$main_window" "F1 in mirvak" F1
    manual_opened "$main_window" "Help > 説明書 in mirvak" alt+h m
else
    fail "mirvak shows no main window: $(cat "$work/app.log")"
fi
end_app
windows_gone "Mirvak：サンプル物件"
start_as_user tovelbra
if e2e_wait_viewable "Tovelbra" 30; then
    manual_opened "$e2e_window" "F1 in tovelbra" F1
else
    fail "tovelbra shows no window: $(cat "$work/app.log")"
fi
end_app
windows_gone "Tovelbra"

# The man pages, as the user reads them: Japanese under a Japanese locale (which must exist:
# scripts/deps makes ja_JP.UTF-8), English otherwise; both name the manual's key. MANPATH, not
# -M: man looks in the folders of the locale only along MANPATH.
locale -a | grep -qix 'ja_JP\.utf-\?8' || fail "the locale ja_JP.UTF-8 is missing (scripts/deps makes it)"
while IFS='|' read -r lang folder head key; do
    for page in mirvak tovelbra; do
        man_as_user() {
            as_user env -i HOME="$user_home" PATH=/usr/bin:/bin LANG="$lang" MANWIDTH=80 \
                MANPATH="$prefix/share/man" man "$@" "$page" 2>>"$work/man.err"
        }
        : >"$work/man.err"
        where="$(man_as_user -w)" || true
        text="$(man_as_user --warnings)" || true
        if [[ "$where" == "$prefix/share/man/$folder/$page.1.gz" && "$(sed -n 3p <<<"$text")" == "$head" &&
            "$text" == *"$key"* && ! -s "$work/man.err" ]]; then
            pass "LANG=$lang man $page shows $folder/$page.1.gz"
        else
            fail "LANG=$lang man $page shows \"$where\" beginning \"$(head -3 <<<"$text")\": $(cat "$work/man.err")"
        fi
    done
done <<EOF
ja_JP.UTF-8|ja/man1|名前|F1 キー
C.UTF-8|man1|NAME|F1
EOF

# The arguments reach the program: one that is not the access code gets its message box.
start_as_user mirvak XYZW
window_shown "Mirvak" "mirvak XYZW (the message about the argument)"

# Homes that cannot be made or filled: CASE MIRVAK_HOME FILE-SIZE-LIMIT(KB or -) REASON.
mkdir -m 755 "$work/closed"
as_user mkdir "$user_home/filled"
as_user cp "$prefix/share/mirvak/Qrtt.dat" "$user_home/filled/Qrtt.dat"
as_user bash -c 'printf "not a folder" >"$1"' - "$user_home/a-file"
while IFS='|' read -r case target limit reason; do
    [[ -n "$case" ]] || continue
    before="$(cd "$work" && find closed user -printf '%p %s %m\n' 2>/dev/null | sort | md5sum)"
    status=0
    out="$(cd "$elsewhere" && as_user env -i HOME="$user_home" PATH="$prefix/bin:/usr/bin:/bin" MIRVAK_HOME="$target" \
        bash -c 'trap "" XFSZ; [[ "$1" == - ]] || ulimit -f "$1"; exec mirvak' - "$limit" 2>&1)" || status=$?
    after="$(cd "$work" && find closed user -printf '%p %s %m\n' 2>/dev/null | sort | md5sum)"
    if ((status != 0)) && [[ "$out" == *"ホームフォルダ「$target」を用意できません：$reason"* && "$before" == "$after" ]]; then
        pass "$case: exit $status, \"$(head -1 <<<"$out")\", nothing changed"
    else
        fail "$case: exit $status, said \"$out\"; the folders $([[ "$before" == "$after" ]] && echo "are unchanged" || echo "changed")"
    fi
done <<EOF
a file of that name|$user_home/a-file|-|同じ名前のファイルがあり、フォルダではありません
no permission|$work/closed/mirvak|-|Permission denied
a full disk, new folder|$user_home/new/mirvak|64|File too large
a full disk, folder with Qrtt.dat|$user_home/filled|64|File too large
EOF
cmp -s "$user_home/filled/Qrtt.dat" "$prefix/share/mirvak/Qrtt.dat" || fail "the Qrtt.dat that was there changed"

# Started from the desktop's menu (no terminal, a display), a home that cannot be prepared gives
# the same message in a window titled as the program's messages: the command waits until it is
# closed, then ends with status 1, and nothing was written. The window's text cannot be read from
# the X server, so its picture is compared with that of show-message given the text the command
# says on standard error.
# menu_start COMMAND [ARGS]: starts COMMAND as the menu does: no terminal (its output goes to
# $work/app.log), the display, and of the environment besides PATH, DISPLAY, XDG_RUNTIME_DIR and
# LANG only the assignments in the array menu_env; its standard input is the file menu_input.
menu_start() {
    "${run_as[@]}" env -i PATH="$prefix/bin:/usr/bin:/bin" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$runtime" \
        LANG=C.UTF-8 ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} \
        "${menu_env[@]}" bash -c 'cd "$1" && exec "${@:3}" <"$2"' - "$elsewhere" "$menu_input" "$@" \
        >"$work/app.log" 2>&1 &
    app_pid=$!
}
# picture_of TITLE FILE: waits for the window TITLE of the started program and saves its picture
# once it is painted (not blank, and two pictures in a row alike); the window goes to shown_window.
picture_of() {
    shown_window=""
    e2e_wait_viewable "$1" 30 || return 1
    shown_window="$e2e_window"
    rm -f "$2"
    local next="${2%.png}-next.png" tries
    for ((tries = 0; tries < 100; tries++)); do
        if import -window "$shown_window" "$next" 2>/dev/null; then
            if [[ -f "$2" ]] && e2e_not_blank "$next" 0.05 8 &&
                compare -metric AE "$2" "$next" null: 2>/dev/null; then
                rm -f "$next"
                return 0
            fi
            mv "$next" "$2"
        fi
        sleep 0.1
    done
    return 1
}
# close_window WINDOW: presses Enter in it, on its one button OK.
close_window() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key Return
}
while IFS='|' read -r program title variables; do
    [[ -n "$program" ]] || continue
    read -ra variables <<<"$variables"
    case="$program with ${variables[*]:-neither HOME nor MIRVAK_HOME}"
    # What the command says on standard error without a display.
    said="$(cd "$elsewhere" && as_user env -i PATH="$prefix/bin:/usr/bin:/bin" "${variables[@]}" "$program" 2>&1)" || true
    [[ "$said" == *MIRVAK_HOME* ]] || fail "$case: without a display the command said \"$said\""
    # The picture of that text in show-message's window.
    printf '%s\n' "$said" >"$work/said"
    menu_env=(HOME="$user_home")
    menu_input="$work/said"
    menu_start "$prefix/libexec/mirvak/show-message" "$title"
    if picture_of "$title" "$work/expected.png"; then close_window "$shown_window"; fi
    e2e_wait_exit 30 || { fail "$case: show-message did not end"; end_app; }
    windows_gone "$title"

    before="$(cd "$work" && find closed user -printf '%p %s %m %T@\n' 2>/dev/null | sort | md5sum)"
    menu_env=("${variables[@]}")
    menu_input=/dev/null
    menu_start "$program"
    if picture_of "$title" "$work/shown.png"; then
        if compare -metric AE "$work/expected.png" "$work/shown.png" null: 2>/dev/null; then
            pass "$case, from the menu: the window \"$title\" shows \"$(head -1 <<<"$said")\""
        else
            fail "$case, from the menu: the window \"$title\" does not show the command's message"
        fi
        [[ "$(cat "$work/app.log")" == "$said" ]] ||
            fail "$case, from the menu: standard error got \"$(cat "$work/app.log")\", not \"$said\""
        kill -0 "$app_pid" 2>/dev/null || fail "$case, from the menu: the command ended before the window was closed"
        # The desktop entry's StartupWMClass names the program: the window is taken for its own.
        class="$(xprop -id "$shown_window" WM_CLASS 2>/dev/null)"
        [[ "$class" == *"= \"$program\","* ]] || fail "$case, from the menu: the window's class is \"$class\""
        [[ -z "$pictures" ]] || cp "$work/shown.png" "$pictures/startup_failure_$program.png"
        close_window "$shown_window"
        if e2e_wait_exit 30 && [[ "$e2e_status" == 1 ]]; then
            pass "$case, from the menu: closing the window ends the command with status 1"
        else
            fail "$case, from the menu: the command ended with \"$e2e_status\" after the window was closed"
            end_app
        fi
    else
        fail "$case, from the menu: no window \"$title\": $(cat "$work/app.log")"
        end_app
    fi
    windows_gone "$title"
    after="$(cd "$work" && find closed user -printf '%p %s %m %T@\n' 2>/dev/null | sort | md5sum)"
    [[ "$before" == "$after" ]] || fail "$case, from the menu: the folders changed"

    # From a terminal the command says it there and ends at once, with no window, as before.
    status=0
    out="$(cd "$elsewhere" && as_user env -i PATH="$prefix/bin:/usr/bin:/bin" DISPLAY="$DISPLAY" \
        XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 "${variables[@]}" \
        timeout 60 script -qec "$program" /dev/null </dev/null)" || status=$?
    out="$(tr -d '\r' <<<"$out")"
    if ((status == 1)) && [[ "$out" == "$said" && -z "$(xdotool search --name "^$title\$" 2>/dev/null)" ]]; then
        pass "$case, from a terminal: the message there, no window, status 1"
    else
        fail "$case, from a terminal: status $status, said \"$out\""
    fi
done <<EOF
mirvak|Mirvak|HOME=$user_home MIRVAK_HOME=$user_home/a-file
tovelbra|Tovelbra|HOME=$user_home MIRVAK_HOME=$work/closed/mirvak
tovelbra|Tovelbra|
EOF

if ((failures)); then
    echo "FAIL: $failures checks of the installed programs failed" >&2
    exit 1
fi
echo "PASS: the installed programs"
