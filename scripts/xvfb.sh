# An Xvfb display of a script's own. Source it, then:
#   xvfb_start FIRST LAST SCREEN LOG
# starts Xvfb on the first free display number from FIRST to LAST with one screen of SCREEN
# (WxHxDEPTH), its output in LOG, and waits for its socket; it exports DISPLAY, unsets
# SDL_VIDEODRIVER and keeps the server's process id in XVFB_PID. It returns 1 when no number is free.
#   xvfb_stop
# stops that server (nothing when none was started); call it from the script's exit trap.
XVFB_PID=""

xvfb_start() {
    local first=$1 last=$2 screen=$3 log=$4 n display=""
    for n in $(seq "$first" "$last"); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            display=":$n"
            break
        fi
    done
    [ -n "$display" ] || return 1
    Xvfb "$display" -screen 0 "$screen" -nolisten tcp >"$log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X${display#:}" ] && break
        sleep 0.1
    done
    export DISPLAY=$display
    unset SDL_VIDEODRIVER
}

xvfb_stop() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
}
