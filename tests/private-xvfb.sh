# Sourced by the end-to-end tests: starts a private Xvfb (800 x 600 unless a size such as
# 1920x1080 is given, no window manager) on a display number that nothing else uses, makes
# sure that it is this server that answers there, and exports DISPLAY. stop_xvfb ends it,
# whatever state it is in.
xvfb=
answers() { DISPLAY=:$1 xdotool getdisplaygeometry >/dev/null 2>&1; }
start_xvfb() {
    local display attempt size=${1:-800x600}
    for attempt in $(seq 20); do
        display=$((100 + (RANDOM + $$ + attempt) % 400))
        # Taken: a socket of that number, or something answering there already.
        [ -e "/tmp/.X11-unix/X$display" ] && continue
        answers "$display" && continue
        # -noreset: by default the server resets when its last client leaves, as the check
        # below does, and a program connecting during that reset is refused.
        Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp -noreset 2>/dev/null &
        xvfb=$!
        for _ in $(seq 100); do
            kill -0 "$xvfb" 2>/dev/null || break
            if answers "$display"; then
                export DISPLAY=:$display
                return 0
            fi
            sleep 0.1
        done
        stop_xvfb
    done
    echo "FAIL: no private X server would start" >&2
    return 1
}
stop_xvfb() { [ -n "$xvfb" ] && { kill -9 "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; }; xvfb=; }
