#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of what `cmake --install` and `make package` deliver, one per call:
#
#   check_install.sh install  BUILD ROOT    install BUILD into the DESTDIR ROOT
#   check_install.sh desktop  ROOT          the desktop entry
#   check_install.sh appstream ROOT         the AppStream metainfo
#   check_install.sh manpage  ROOT          the manual page
#   check_install.sh manifest ROOT          what the install manifest lists
#   check_install.sh package  BUILD DIR     what the Debian package holds
#
# APP_ID names the desktop entry, icons and metainfo; LANGUAGES the
# translations that both must carry. A missing tool makes
# the check exit 77, which CTest reports as skipped.
set -euo pipefail

: "${APP_ID:?}"
: "${LANGUAGES:?}"
prefix=/usr
fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || { echo "$1 is not installed (scripts/bootstrap installs it)"; exit 77; }; }

# Every file the program ships, relative to the prefix.
expected() {
    echo bin/swatchling
    echo "share/applications/$APP_ID.desktop"
    for size in 16 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
    done
    echo "share/icons/hicolor/scalable/apps/$APP_ID.svg"
    echo "share/metainfo/$APP_ID.metainfo.xml"
    echo share/man/man1/swatchling.1.gz
    echo share/doc/swatchling/copyright
}

# Compares the list of installed files on stdin (paths relative to the
# prefix) with the expected one; $1 says where the list came from.
compare() {
    local listed
    listed=$(sort -u)
    local missing
    missing=$(comm -23 <(expected | sort) <(echo "$listed"))
    [[ -z "$missing" ]] || fail "$1 lacks: $missing"
    local extra
    extra=$(comm -13 <(expected | sort) <(echo "$listed"))
    [[ -z "$extra" ]] || fail "$1 holds files nobody expects: $extra"
    echo "$1 lists all $(expected | wc -l) files"
}

case $1 in
install)
    build=$2 root=$3
    rm -rf "$root"
    DESTDIR="$root" cmake --install "$build" --prefix "$prefix" >/dev/null
    # Kept beside the tree: cpack rewrites the build's own manifest.
    cp "$build/install_manifest.txt" "$root.manifest"
    (cd "$root$prefix" && find . -type f -printf '%P\n') | compare "the DESTDIR tree"
    ;;
desktop)
    need desktop-file-validate
    root=$2
    entry="$root$prefix/share/applications/$APP_ID.desktop"
    out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
    if grep -Eq ': (error|warning):' <<<"$out"; then fail "desktop-file-validate: $out"; fi
    [[ -n "$out" ]] && echo "$out"
    # What the menu and "Open with" start, and the picture they show, must
    # exist among the installed files.
    exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    [[ -x "$root$prefix/bin/$exec_program" ]] || fail "Exec names $exec_program, which is not installed"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [[ -f "$root$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ]] || fail "Icon names $icon, which is not installed"
    # The menus show the entry in each language the program speaks.
    for lang in $LANGUAGES; do
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$lang\]=." "$entry" || fail "the desktop entry has no $key[$lang]"
        done
    done
    echo "desktop entry valid"
    ;;
appstream)
    need appstreamcli
    root=$2
    metainfo="$root$prefix/share/metainfo/$APP_ID.metainfo.xml"
    appstreamcli validate --no-net --strict "$metainfo"
    # The software centres show the name, summary and description in each
    # language the program speaks: every paragraph and list item of the
    # description once per language.
    description=$(sed -n '/^  <description>/,/^  <\/description>/p' "$metainfo")
    english_parts=$(grep -Ec '^ *<(p|li)>' <<<"$description")
    for lang in $LANGUAGES; do
        for element in name summary; do
            grep -q "<$element xml:lang=\"$lang\">." "$metainfo" || fail "the metainfo has no $element in $lang"
        done
        parts=$(grep -Ec "^ *<(p|li) xml:lang=\"$lang\">" <<<"$description")
        [[ $parts -eq $english_parts ]] || fail "the description has $parts of $english_parts parts in $lang"
    done
    # The tree check also finds the desktop entry that <launchable> names.
    appstreamcli validate-tree --no-net --strict "$root"
    ;;
manpage)
    need groff
    root=$2
    warnings=$(zcat "$root$prefix/share/man/man1/swatchling.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
    [[ -z "$warnings" ]] || fail "groff: $warnings"
    text=$(zcat "$root$prefix/share/man/man1/swatchling.1.gz" | groff -man -Tutf8 -P-cbou 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES SETTINGS; do
        grep -q "^$section" <<<"$text" || fail "the manual page has no $section section"
    done
    echo "manual page formats cleanly"
    ;;
manifest)
    root=$2
    [[ -f "$root.manifest" ]] || fail "no install manifest beside $root"
    sed "s|^$prefix/||" "$root.manifest" | compare "the install manifest"
    ;;
package)
    need cpack
    need dpkg-deb
    need dpkg-shlibdeps
    build=$2 dir=$3
    rm -rf "$dir"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dir" >/dev/null
    shopt -s nullglob
    debs=("$dir"/swatchling_*.deb)
    [[ ${#debs[@]} -eq 1 ]] || fail "cpack made ${#debs[@]} packages"
    dpkg-deb --contents "${debs[0]}" | awk '$1 !~ /^d/ { print $NF }' \
        | sed "s|^\./usr/||" | compare "$(basename "${debs[0]}")"
    depends=$(dpkg-deb --field "${debs[0]}" Depends)
    for dep in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-wayland fonts-liberation2 xdg-utils qt6-translations-l10n libc6 libstdc++6; do
        grep -q "\b$dep\b" <<<"$depends" || fail "the package does not depend on $dep: $depends"
    done
    # One entry for each package, however many places asked for it.
    twice=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | sort | uniq -d)
    [[ -z "$twice" ]] || fail "the package lists $twice more than once: $depends"
    # The Qt libraries keep the bound of the Qt the build needs.
    for lib in libqt6widgets6 libqt6gui6 libqt6core6; do
        grep -Eq "\b$lib \(>= 6\.4(\.[0-9]+)?\)" <<<"$depends" || fail "$lib without (>= 6.4): $depends"
    done
    echo "Depends: $depends"
    ;;
*)
    fail "unknown check $1"
    ;;
esac
