#!/usr/bin/env bash
# grabsuche.msi installed and removed under Wine, quietly as an administrator would:
# installer-test.sh WINE_RUN MSI VERSION. Installed, the program lies in Program Files\grabsuche,
# a Start-menu shortcut leads to it and Windows lists it with its version; removed, all of it
# is gone.
set -euo pipefail
wine_run=$1
msi=$2
version=$3
drive_c="$WINEPREFIX/drive_c"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

fail() {
    echo "installer-test: $*" >&2
    exit 1
}
# The installed programs' entries that name grabsuche, with their versions.
entries() {
    "$wine_run" reg query "$uninstall" /s 2>/dev/null | tr -d '\r' |
        grep -E 'DisplayName|DisplayVersion' | grep -A1 'Grabsuche' || true
}
shortcuts() {
    find "$drive_c" -name 'Grabsuche.lnk' -path '*Start Menu*'
}

"$wine_run" msiexec /qn /i "$(winepath -w "$msi" 2>/dev/null)"
[ -f "$drive_c/Program Files/grabsuche/grabsuche.exe" ] || fail "no Program Files\\grabsuche\\grabsuche.exe"
[ -n "$(shortcuts)" ] || fail "no Start-menu shortcut"
entries | grep -q "DisplayVersion.*$version" || fail "no installed program entry with version $version"

"$wine_run" msiexec /qn /x "$(winepath -w "$msi" 2>/dev/null)"
[ ! -e "$drive_c/Program Files/grabsuche/grabsuche.exe" ] || fail "grabsuche.exe left behind"
[ -z "$(shortcuts)" ] || fail "the shortcut left behind"
[ -z "$(entries)" ] || fail "the installed program entry left behind"
echo "installer-test: installed and removed"
