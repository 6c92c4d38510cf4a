#!/usr/bin/env bash
# Runs a Windows program under Wine, in the prefix WINEPREFIX names (the build folder's own,
# which the test preset sets; made here on first use). When no Wine server runs for the prefix,
# one starts, with Wine's background services, before the program and with none of our pipes
# open, so that the services do not hold a caller's output open after the program ends; the
# server then stays 30 s past its last client, for the next program.
set -euo pipefail
if [ -z "${WINEPREFIX:-}" ]; then
    echo "wine-run.sh: WINEPREFIX is not set (a folder for Wine's prefix, in the build folder)" >&2
    exit 2
fi
# Wine's own errors only.
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all,err+all}
# No Mono or Gecko installers: nothing here uses .NET or HTML.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$WINEPREFIX"
(
    flock 9
    if [ ! -f "$WINEPREFIX/.made" ]; then
        wineboot -i </dev/null >/dev/null 2>&1 9>&-
        touch "$WINEPREFIX/.made"
    fi
    # wineserver fails when a server for the prefix runs already.
    if wineserver -p30 2>/dev/null 9>&-; then
        wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
    fi
) 9>"$WINEPREFIX.lock"
exec wine "$@"
