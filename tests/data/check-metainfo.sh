#!/usr/bin/env bash
# Validates the software-centre entry given as $1 as strictly as appstreamcli can without the
# network, and fails on every item it reports but these, each allowed for its reason:
#   cid-contains-uppercase-letter: the id io.github.grabsuche.Grabsuche keeps its upper-case
#     letters. The desktop file is named after the id, so renaming it would break the menu
#     entries and the settings of users who have the program installed.
#   unknown-tag developer: <developer> came with AppStream 1.0; Debian 12's validator is
#     older and does not know it yet. <developer_name> stands beside it for older readers.
# Nothing needs allowing for the missing web addresses (home page, bug tracker, screenshots):
# without the network the validator asks for none.
set -euo pipefail

allowed=("cid-contains-uppercase-letter io.github.grabsuche.Grabsuche" "unknown-tag developer")

report=$(appstreamcli validate --pedantic --no-net "$1") || {
    echo "$report"
    exit 1
}
failed=0
while read -r item; do
    ok=0
    for a in "${allowed[@]}"; do
        [ "$item" = "$a" ] && ok=1
    done
    if [ $ok -eq 0 ]; then
        echo "appstreamcli: $item"
        failed=1
    fi
done < <(sed -nE 's/^[EWIP]: [^:]+:[^ ]*: (.*)/\1/p' <<<"$report")
if [ $failed -ne 0 ]; then
    echo "$report"
fi
exit $failed
