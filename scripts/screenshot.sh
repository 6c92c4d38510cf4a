#!/usr/bin/env bash
# Makes the README's picture of the window after a search: runs the program on an X server
# of its own, marks a triangle with left clicks (the last one on the snap marker, closing
# it exactly), sets a start point with a right click, moves the scroll bar, presses
# "Grab suchen" and saves the window as a PNG.
#
#   scripts/screenshot.sh [PROGRAM [PNG]]    defaults: build/grabsuche, docs/screenshot.png
#
# Needs the program built (make build) and Xvfb, xdotool, xwd and ImageMagick's convert
# (scripts/install-deps.sh).
set -euo pipefail

repository=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/start-xvfb.sh
source "$repository/scripts/start-xvfb.sh"
program=${1:-$repository/build/grabsuche}
picture=${2:-$repository/docs/screenshot.png}

work=$(mktemp -d)
started=()
stop() {
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do # the program before its X server
        kill "${started[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT

start_xvfb screenshot "$work"

QT_QPA_PLATFORM=xcb "$program" &
started+=($!)
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH and HEIGHT

# Clicks at a point of the window's client area (without a window manager there is no
# frame) with mouse button $3, $4 times. (xdotool's --sync waits long for a move to where
# the pointer already is: no two moves here go to the same point.)
click() {
    xdotool mousemove --sync $((X + $1)) $((Y + $2)) click --repeat "${4:-1}" "$3"
}
image=72 # the drawing area's top in the client area

click 704 $((image + 40)) 1  # the pyramids
click 1300 $((image + 780)) 1
click 108 $((image + 780)) 1
xdotool mousemove --sync $((X + 707)) $((Y + image + 43)) # near the first: the marker shows
click 700 $((image + 36)) 1  # a press on it joins the last pyramid to the first exactly
click 560 $((image + 500)) 3 # the start point
click 300 32 1 2             # the track right of the scroll bar's thumb, twice: 1001 steps
click 652 20 1               # "Grab suchen"
xdotool mousemove 1919 1199  # out of the window, so that nothing shows hovered

# The window shows the walk once the click has been handled; take it once it stands still.
previous=
for _ in $(seq 50); do
    sleep 0.2
    xwd -root -silent >"$work/screen.xwd"
    current=$(md5sum <"$work/screen.xwd")
    [ "$current" = "$previous" ] && break
    previous=$current
done
convert "xwd:$work/screen.xwd" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$picture"
echo "screenshot: $picture"
