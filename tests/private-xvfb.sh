# Sourced by the end-to-end tests: starts a private Xvfb (800 x 600, no window manager) on a
# display it picks itself, makes sure it answers before going on (another server may be
# coming up or going down beside it), and exports DISPLAY. stop_xvfb ends it.
xvfb=
start_xvfb() {
    local fifo display attempt
    for attempt in 1 2 3; do
        fifo=$(mktemp -u); mkfifo "$fifo"
        Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
        xvfb=$!
        display=
        read -r -t 10 display <"$fifo" || true
        rm -f "$fifo"
        if [ -n "$display" ]; then
            export DISPLAY=:$display
            for _ in $(seq 50); do
                xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
                kill -0 "$xvfb" 2>/dev/null || break
                sleep 0.1
            done
        fi
        stop_xvfb
    done
    echo "FAIL: no private X server would start" >&2
    return 1
}
stop_xvfb() { [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; }; xvfb=; }
