#!/usr/bin/env bash
# The Debian package of this build: cpack makes mirvak_<version>_amd64.deb; its files are those of
# the installed tree under /usr (the manual's pictures as docs/manual/images holds them), its
# Depends are the libraries the binaries link plus the fonts, Qt's Japanese texts and xdg-open,
# it has no maintainer scripts (removing it touches no user's files), its changelog carries the
# project's version, and lintian reports no error.
#
#   check_package.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build="$(readlink -f "${1:?usage: check_package.sh BUILD_DIR SOURCE_DIR VERSION}")"
source_dir="$(readlink -f "${2:?source folder}")"
version="${3:?version}"
here="$(dirname "$(readlink -f "$0")")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb="$work/mirvak_${version}_amd64.deb"
[[ -f "$deb" ]] || { echo "FAIL: no $(basename "$deb"): $(ls "$work")" >&2; exit 1; }
pass "cpack wrote $(basename "$deb")"

# The files.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||; s|/$||' | grep -v '^$' | sort >"$work/files"
{
    grep -v '^#' "$here/package_files.txt"
    for picture in "$source_dir"/docs/manual/images/*.png; do
        if [[ -e "$picture" ]]; then echo "usr/share/mirvak/manual/images/$(basename "$picture")"; fi
    done
} | sort >"$work/expected"
if diff -u "$work/expected" "$work/files" >"$work/files.diff"; then
    pass "the package holds the $(wc -l <"$work/files") expected files and folders"
else
    fail "the package's files differ from the expected ones:"$'\n'"$(cat "$work/files.diff")"
fi
[[ "$(dpkg-deb -c "$deb" | awk '$2 != "root/root"' | wc -l)" == 0 ]] || fail "files not owned by root"

# The control fields and scripts.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
    libfontconfig1 fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n xdg-utils; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package"
done
grep -q 'libasan' <<<"$depends" && fail "Depends names the sanitizer's library"
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "the package's version is not $version"
dpkg-deb -e "$deb" "$work/control"
scripts="$(cd "$work/control" && ls | grep -vxE 'control|md5sums' || true)"
[[ -z "$scripts" ]] && pass "no maintainer scripts" || fail "maintainer scripts: $scripts"
changelog="$(dpkg-parsechangelog -l "$source_dir/packaging/debian/changelog" -S Version)"
[[ "$changelog" == "$version" ]] && pass "the changelog's version is $version" ||
    fail "the changelog's version is $changelog, the project's $version"

# lintian: no error; what else it says is printed.
if lintian --fail-on error --info "$deb" >"$work/lintian.log" 2>&1; then
    pass "lintian: no error"
else
    fail "lintian found errors"
fi
grep -v 'running with root privileges' "$work/lintian.log" || true

if ((failures)); then
    echo "FAIL: $failures checks of the package failed" >&2
    exit 1
fi
echo "PASS: the package"
