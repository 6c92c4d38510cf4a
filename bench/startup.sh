#!/bin/sh
# Start-up of the program against an empty Qt window of the same size, measured whole-process:
# from starting each to its window showing white at one screen point, on an Xvfb of its own
# with no window manager, or with the window manager given as the command after RUNS (such as
# kwin_x11, fluxbox or openbox). The two run in turn, RUNS times each after one warm-up pair, so
# that a drift of the machine's speed hits both; prints each one's median and the median of the
# pairwise ratios.
#
#     bench/startup.sh [BUILD_DIR] [RUNS] [WINDOW_MANAGER ...]
set -eu

build=${1:-build}
runs=${2:-21}
shift $(($# < 2 ? $# : 2))
probe="$build/bench/grabsuche_startup_probe"
program="$build/grabsuche"
empty="$build/bench/grabsuche_empty_window"
# Inside the drawing area of the program's window and inside the empty one, wherever the
# X server places them on this screen.
x=700
y=500

displayfile=$(mktemp)
times=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1200x24 -br -nolisten tcp 3>"$displayfile" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$displayfile" "$times"' EXIT
for _ in $(seq 100); do
    [ -s "$displayfile" ] && break
    sleep 0.05
done
DISPLAY=:$(cat "$displayfile")
export DISPLAY QT_QPA_PLATFORM=xcb
if [ $# -gt 0 ]; then
    # Its settings and sockets in a folder of its own; KWin without compositing.
    wmhome=$(mktemp -d)
    HOME=$wmhome XDG_CONFIG_HOME=$wmhome XDG_RUNTIME_DIR=$wmhome KWIN_COMPOSE=N "$@" \
        >/dev/null 2>&1 &
    manager=$!
    trap 'kill $manager $server 2>/dev/null; rm -rf "$displayfile" "$times" "$wmhome"' EXIT
    sleep 2 # until it has taken over the screen
fi

"$probe" "$x" "$y" "$program" >/dev/null
"$probe" "$x" "$y" "$empty" >/dev/null
for _ in $(seq "$runs"); do
    a=$("$probe" "$x" "$y" "$program")
    b=$("$probe" "$x" "$y" "$empty")
    echo "$a $b" >>"$times"
done

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
program_ms=$(awk '{ print $1 }' "$times" | median)
empty_ms=$(awk '{ print $2 }' "$times" | median)
ratio=$(awk '{ print $1 / $2 }' "$times" | median)
echo "start-up to the white window, medians of $runs interleaved runs:"
echo "  grabsuche     $program_ms ms"
echo "  empty window  $empty_ms ms"
echo "  ratio         $ratio (pairwise median; target: at most 1.3)"
