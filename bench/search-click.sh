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
# drawing area's size, timed by its own CPU clock. It runs once just before each click and once
# after the last, and each search is measured against the mean of the runs on either side of
# it: a click is one run, and this machine changes speed from one second to the next, so the
# floor is taken as one run at the same moments rather than the least of several, which would
# pick the machine's quick moments. Where the two runs differ by more than 15 %, the machine
# changed speed meanwhile; the search is marked "unsteady", as its ratio says little. The summary
# gives the median ratio of the steady ones, and the least search over the sessions against the
# least floor run, both sides taken at the machine's quickest.
#
#     bench/search-click.sh [PROGRAM [SESSIONS]]    defaults: build/grabsuche, 5
#
# Needs Xvfb, xdotool and a C compiler (scripts/install-deps.sh).
set -euo pipefail

repository=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/start-xvfb.sh
source "$repository/scripts/start-xvfb.sh"
program=${1:-$repository/build/grabsuche}
sessions=${2:-5}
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

# The floor in microseconds, one run.
floor_us() {
    "$work/floor" "$pixels" | awk '{ printf "%d\n", $1 * 1000 }'
}

image=72 # the drawing area's top in the client area
results=$work/results
for session in $(seq "$sessions"); do
    QT_QPA_PLATFORM=xcb "$program" &
    pid=$!
    started+=("$pid")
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
    echo "$session floor0 $(floor_us)" >>"$results"
    floors=1
    for search in first second; do
        before=$(idle_ns "$pid")
        xdotool click 1
        after=$(idle_ns "$pid")
        echo "$session $search $(((after - before) / 1000))" >>"$results"
        echo "$session floor$floors $(floor_us)" >>"$results"
        floors=$((floors + 1))
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done

awk -v sessions="$sessions" '
    { us[$1, $2] = $3 }
    # The search against the mean of the floors on either side; n and ratios keep the steady ones.
    function ratio(s, search, before, after, kind,    b, a) {
        b = us[s, before]
        a = us[s, after]
        steady[kind] = (a > b ? a / b : b / a) <= 1.15
        if (steady[kind]) {
            ratios[kind, ++n[kind]] = us[s, search] / ((a + b) / 2)
        }
        return us[s, search] / ((a + b) / 2)
    }
    function median(kind,    i, j, t, count) {
        count = n[kind]
        for (i = 1; i <= count; ++i) {
            for (j = i + 1; j <= count; ++j) {
                if (ratios[kind, j] < ratios[kind, i]) {
                    t = ratios[kind, i]
                    ratios[kind, i] = ratios[kind, j]
                    ratios[kind, j] = t
                }
            }
        }
        if (count == 0) {
            return "none steady"
        }
        if (count % 2) {
            t = ratios[kind, (count + 1) / 2]
        } else {
            t = (ratios[kind, count / 2] + ratios[kind, count / 2 + 1]) / 2
        }
        return sprintf("%.3f of %d", t, count)
    }
    END {
        printf "%-8s %9s %9s %9s %9s %9s %9s %9s\n", "session", "first ms", "second ms",
               "floor ms", "floor ms", "floor ms", "first x", "second x"
        printf "%-8s %9s %9s %9s %9s %9s\n", "", "", "", "before", "between", "after"
        for (s = 1; s <= sessions; ++s) {
            first = ratio(s, "first", "floor0", "floor1", "first")
            second = ratio(s, "second", "floor1", "floor2", "second")
            printf "%-8d %9.1f %9.1f %9.1f %9.1f %9.1f %9.3f%-9s %8.3f%s\n", s,
                   us[s, "first"] / 1000, us[s, "second"] / 1000, us[s, "floor0"] / 1000,
                   us[s, "floor1"] / 1000, us[s, "floor2"] / 1000, first,
                   steady["first"] ? "" : " unsteady", second,
                   steady["second"] ? "" : " unsteady"
        }
        print "median x of the steady searches: first " median("first") ", second " median("second")
        leastFirst = leastSecond = leastFloor = 0
        for (s = 1; s <= sessions; ++s) {
            if (!leastFirst || us[s, "first"] < leastFirst) leastFirst = us[s, "first"]
            if (!leastSecond || us[s, "second"] < leastSecond) leastSecond = us[s, "second"]
            for (f = 0; f <= 2; ++f) {
                if (!leastFloor || us[s, "floor" f] < leastFloor) leastFloor = us[s, "floor" f]
            }
        }
        printf "least of each: first %.1f ms, second %.1f ms, floor %.1f ms: first %.3f x, second %.3f x\n",
               leastFirst / 1000, leastSecond / 1000, leastFloor / 1000, leastFirst / leastFloor,
               leastSecond / leastFloor
        print "target: the first search at most 0.15 x the floor, a later one at most 0.08 x"
    }' "$results"
