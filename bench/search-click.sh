#!/usr/bin/env bash
# A million-line search in the real program, from the click on "Grab suchen" to its pixels on
# the screen, against a floor of plain memory stores built and run beside it.
#
# For each of SESSIONS fresh sessions on an X server of its own: marks the benchmark's
# triangle (100, 780), (1300, 780), (700, 90), sets the start point (500, 500) and 1000000
# steps, then clicks "Grab suchen" twice: the first search, on the white drawing area, and a
# second one on the black triangle. Each is measured as the CPU time of all of the program's
# threads from the click until the program is idle again (no CPU time for 200 ms), so that it
# takes the search, the repaint and the event handling around them. The floor is a C loop that
# stores as many 32-bit pixels as the walk paints, in memory order over a bitmap of the
# drawing area's size, timed by its own CPU clock: the least of three runs just before the
# first click and again just after the second search, the searches measured against the mean of
# the two. A machine whose speed changes while a session runs shows it as two floors that differ;
# such a session is marked "unsteady", as its ratios say little.
#
#     bench/search-click.sh [PROGRAM [SESSIONS]]    defaults: build/grabsuche, 3
#
# Needs Xvfb, xdotool and a C compiler (scripts/install-deps.sh).
set -euo pipefail

repository=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/start-xvfb.sh
source "$repository/scripts/start-xvfb.sh"
program=${1:-$repository/build/grabsuche}
sessions=${2:-3}
pixels=278311150 # what the seeded walk of the benchmark paints; a search differs by < 0.5 %

work=$(mktemp -d)
started=()
stop() {
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT

cat >"$work/floor.c" <<'EOF'
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(int argc, char** argv) {
    const long pixels = atol(argv[1]);
    const long size = 1409L * 817L;
    volatile uint32_t* bitmap = malloc(sizeof(uint32_t) * (size_t)size);
    for (long i = 0; i < size; ++i) {
        bitmap[i] = 0xFFFFFFFFu;
    }
    struct timespec from, to;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &from);
    for (long left = pixels; left > 0; left -= size) {
        const long count = left < size ? left : size;
        for (long i = 0; i < count; ++i) {
            bitmap[i] = 0xFF000000u;
        }
    }
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &to);
    printf("%.3f\n", (double)(to.tv_sec - from.tv_sec) * 1e3 + (double)(to.tv_nsec - from.tv_nsec) / 1e6);
    return 0;
}
EOF
cc -O2 -o "$work/floor" "$work/floor.c"

start_xvfb search-click "$work"

# CPU time of all threads of process $1 so far, in nanoseconds.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d\n", sum }'
}

# Waits until process $1 has used no CPU time for 200 ms; prints its CPU time then.
idle_ns() {
    local last now quiet=0
    last=$(cpu_ns "$1")
    while [ $quiet -lt 10 ]; do
        sleep 0.02
        now=$(cpu_ns "$1")
        if [ "$now" = "$last" ]; then
            quiet=$((quiet + 1))
        else
            quiet=0
            last=$now
        fi
    done
    echo "$last"
}

# The floor in microseconds: the least of three runs.
floor_us() {
    for _ in 1 2 3; do "$work/floor" "$pixels"; done | sort -g | head -n 1 |
        awk '{ printf "%d\n", $1 * 1000 }'
}

image=72 # the drawing area's top in the client area
results=$work/results
for session in $(seq "$sessions"); do
    QT_QPA_PLATFORM=xcb "$program" &
    pid=$!
    started+=($pid)
    window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH and HEIGHT
    click() {
        xdotool mousemove --sync $((X + $1)) $((Y + $2)) click "$3"
    }
    click 100 $((image + 780)) 1 # the pyramids
    click 1300 $((image + 780)) 1
    click 700 $((image + 90)) 1
    click 500 $((image + 500)) 3 # the start point
    click 300 32 1               # the scroll bar takes the focus; End moves it to 1000000
    xdotool key End
    xdotool mousemove --sync $((X + 652)) $((Y + 20)) # over "Grab suchen"
    idle_ns "$pid" >/dev/null
    echo "$session before $(floor_us)" >>"$results"
    for search in first second; do
        before=$(idle_ns "$pid")
        xdotool click 1
        after=$(idle_ns "$pid")
        echo "$session $search $(((after - before) / 1000))" >>"$results"
    done
    echo "$session after $(floor_us)" >>"$results"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done

awk -v sessions="$sessions" '
    { us[$1, $2] = $3 }
    END {
        printf "%-8s %10s %10s %10s %10s %9s %9s\n", "session", "first ms", "second ms",
               "floor ms", "floor ms", "first x", "second x"
        printf "%-8s %10s %10s %10s %10s\n", "", "", "", "before", "after"
        for (s = 1; s <= sessions; ++s) {
            b = us[s, "before"]
            a = us[s, "after"]
            f = (a + b) / 2
            steady = (a > b ? a / b : b / a) <= 1.15 ? "" : "  unsteady"
            printf "%-8d %10.1f %10.1f %10.1f %10.1f %9.3f %9.3f%s\n", s, us[s, "first"] / 1000,
                   us[s, "second"] / 1000, b / 1000, a / 1000, us[s, "first"] / f,
                   us[s, "second"] / f, steady
        }
        print "target: the first search at most 0.30 x the floor"
    }' "$results"
