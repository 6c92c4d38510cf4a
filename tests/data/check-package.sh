#!/usr/bin/env bash
# Builds the Debian package from the built tree given as $1 and checks what it holds: the
# program, its menu entry, its software-centre entry, both icons, the copyright file, the
# changelog and the manual pages, all under /usr, and the library dependencies found for the
# program; that its software-centre entry fits the installed tree (the desktop entry it
# launches is there); that lintian, as a Debian reviewer runs it, finds nothing; that the
# program is hardened; and that both manual pages render.
set -euo pipefail

buildDir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$buildDir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
debs=("$work"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one .deb, cpack made: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}

failed=0
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in \
    ./usr/bin/grabsuche \
    ./usr/share/applications/io.github.grabsuche.Grabsuche.desktop \
    ./usr/share/metainfo/io.github.grabsuche.Grabsuche.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/io.github.grabsuche.Grabsuche.svg \
    ./usr/share/icons/hicolor/256x256/apps/io.github.grabsuche.Grabsuche.png \
    ./usr/share/doc/grabsuche/copyright \
    ./usr/share/doc/grabsuche/changelog.gz \
    ./usr/share/man/man1/grabsuche.1.gz \
    ./usr/share/man/de/man1/grabsuche.1.gz; do
    if ! grep -qxF "$path" <<<"$contents"; then
        echo "missing from $(basename "$deb"): $path"
        failed=1
    fi
done

depends=$(dpkg-deb -f "$deb" Depends)
if ! grep -q 'libqt6core6' <<<"$depends"; then
    echo "no Qt library among the dependencies found for the program: Depends: $depends"
    failed=1
fi

recommends=$(dpkg-deb -f "$deb" Recommends)
if ! grep -qw 'qt6-wayland' <<<"$recommends"; then
    echo "the Wayland platform plugin is not recommended: Recommends: $recommends"
    failed=1
fi

dpkg-deb -x "$deb" "$work/root"
if ! appstreamcli validate-tree --no-net "$work/root"; then
    failed=1
fi

# Every tag lintian shows, down to the pedantic and informational ones, is a failure but
# those that only a public web address would mend: the project has none yet.
#   no-homepage-field: no Homepage field, as there is no home page to name.
allowedTags=(no-homepage-field)
if ! lintian --pedantic --info --display-info --fail-on none "$deb" >"$work/lintian.log" \
    2>"$work/lintian.err"; then
    cat "$work/lintian.log" "$work/lintian.err"
    failed=1
fi
while read -r kind tag; do
    allowed=0
    for a in "${allowedTags[@]}"; do
        [ "$tag" = "$a" ] && allowed=1
    done
    if [ $allowed -eq 0 ]; then
        echo "lintian: $kind $tag"
        failed=1
    fi
done < <(sed -nE 's/^([EWIPX]): [^ ]+: ([^ ]+).*/\1 \2/p' "$work/lintian.log")
if [ $failed -ne 0 ]; then
    cat "$work/lintian.log"
fi

# Hardened: full RELRO with immediate binding, a position-independent executable, the stack
# protector's and the fortified C library's checks in use.
program=$work/root/usr/bin/grabsuche
dynamic=$(readelf -d "$program")
grep -q 'BIND_NOW' <<<"$dynamic" || { echo "hardening: no BIND_NOW"; failed=1; }
grep -qE 'FLAGS_1.*PIE' <<<"$dynamic" || { echo "hardening: not PIE"; failed=1; }
readelf -lW "$program" | grep -q GNU_RELRO || { echo "hardening: no RELRO"; failed=1; }
imported=$(nm -D --undefined-only "$program")
grep -qw '__stack_chk_fail' <<<"$imported" || { echo "hardening: no stack protector"; failed=1; }
grep -qE ' __[a-z_]+_chk(@|$)' <<<"$imported" || { echo "hardening: nothing fortified"; failed=1; }

# The manual pages render without a warning from man or groff.
for page in man1/grabsuche.1.gz de/man1/grabsuche.1.gz; do
    if ! LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$work/root/usr/share/man/$page" \
        >"$work/page.txt" 2>"$work/page.err" || [ -s "$work/page.err" ] ||
        ! grep -q '^GRABSUCHE(1)' "$work/page.txt"; then
        echo "manual page $page does not render:"
        cat "$work/page.err"
        failed=1
    fi
done

if [ $failed -ne 0 ]; then
    echo "package contents:"
    echo "$contents"
fi
exit $failed
