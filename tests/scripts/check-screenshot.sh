#!/usr/bin/env bash
# Makes the README's picture with scripts/screenshot.sh into a file of the test's own and
# checks it: the window's size, and a walk drawn on the drawing area besides the triangle.
#   check-screenshot.sh PROGRAM PNG
set -euo pipefail

"$(dirname "$0")/../../scripts/screenshot.sh" "$1" "$2"
size=$(identify -format '%wx%h' "$2")
if [ "$size" != 1467x974 ]; then
    echo "check-screenshot: the picture is $size, not the window's 1467x974" >&2
    exit 1
fi
# The triangle alone leaves more than 99 % of the drawing area white, a walk of 1002 lines
# far less.
white=$(convert "$2" -crop 1409x817+0+72 -colorspace Gray -threshold 50% -format '%[fx:mean]' info:)
if ! awk -v white="$white" 'BEGIN { exit !(white < 0.95) }'; then
    echo "check-screenshot: the drawing area is $white white: no walk on it" >&2
    exit 1
fi
