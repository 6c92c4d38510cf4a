# Sourced by scripts that need an X server of their own. start_xvfb NAME DIR starts Xvfb on a
# 1920 x 1200 screen at a free display, adds its process to the caller's array "started",
# waits until it takes clients and exports DISPLAY; DIR is a scratch folder of the caller's.
start_xvfb() {
    local name=$1 dir=$2
    # Xvfb picks a free display and writes its number once it takes clients.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1920x1200x24 3>"$dir/display" 2>/dev/null &
    started+=($!)
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.1
    done
    [ -s "$dir/display" ] || { echo "$name: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(cat "$dir/display")"
}
