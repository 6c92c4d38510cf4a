#!/usr/bin/env bash
# Builds the Debian package from the built tree given as $1 and checks what it holds: the
# program, its menu entry, its software-centre entry and both icons, all under /usr, and the
# library dependencies found for the program; and that its software-centre entry fits the
# installed tree (the desktop entry it launches is there).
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
    ./usr/share/icons/hicolor/256x256/apps/io.github.grabsuche.Grabsuche.png; do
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

if [ $failed -ne 0 ]; then
    echo "package contents:"
    echo "$contents"
fi
exit $failed
