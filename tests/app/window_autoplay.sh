#!/usr/bin/env bash
# The game in a real window: the autoplay bot plays levels 1 to 3, its touches going round through
# the window's own event queue, and (where xdotool is installed) a mouse click of the X server
# starts a match from the start screen. Runs on an Xvfb display of its own when Xvfb is installed,
# otherwise with SDL's offscreen video driver, so it needs no display of the machine's.
#
#   window_autoplay.sh HUCK WORK_DIR
set -u
huck=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "window run: $*" >&2
    exit 1
}

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
trap xvfb_stop EXIT
if command -v Xvfb >/dev/null 2>&1; then
    xvfb_start 90 140 720x1280x24 "$work/xvfb.log" || fail "no free X display number"
    echo "window run: Xvfb on $DISPLAY"
else
    unset DISPLAY
    export SDL_VIDEODRIVER=offscreen
    echo "window run: SDL offscreen video driver"
fi

errors() { grep -E '^\[huck\] E ' "$1/huck.log"; }

# Levels 1 to 3 by the bot.
"$huck" --autoplay --levels 3 --seed 6 --window 540x960 --data-dir "$work/play" --screenshot "$work/play.png" \
    --audio-out "$work/play.wav" >"$work/play.out" 2>&1
rc=$?
[ $rc -eq 0 ] || { tail -n 20 "$work/play.out" >&2; fail "autoplay exited with $rc"; }
grep -q '"level":4,' "$work/play/data/USER_DATA.json" || fail "the saved level is not 4"
errors "$work/play" && fail "errors in the log"
[ -s "$work/play.png" ] || fail "no screenshot"
# With or without a sound device the run plays; the log says which in one line.
[ "$(grep -c '^\[huck\] I audio: ' "$work/play/huck.log")" -eq 1 ] || fail "not one audio line in the log"
[ "$(stat -c %s "$work/play.wav")" -gt 100000 ] || fail "the window run's sound was not recorded"

# A click of the X server's mouse on the start screen's call to play.
if [ -n "$XVFB_PID" ] && command -v xdotool >/dev/null 2>&1; then
    "$huck" --headless --frames 1 --data-dir "$work/click" >/dev/null 2>&1 || fail "no first start"
    sed -i 's/"level":1,/"level":11,/; s/"attempt":[0-9]*,/"attempt":0,/' "$work/click/data/USER_DATA.json"
    rm -f "$work/click/data/USER_DATA.bak.json"
    "$huck" --window 540x960 --frames 400 --data-dir "$work/click" >"$work/click.out" 2>&1 &
    game=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name '^Huck$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { kill "$game"; fail "no game window on $DISPLAY"; }
    sleep 2
    # "TAP TO PLAY" sits 250 of the 1920 reference units above the bottom: 125 px of 960.
    xdotool mousemove --window "$window" 270 830 mousedown 1
    sleep 0.15
    xdotool mouseup 1
    wait "$game" || fail "the clicked run exited with $?"
    grep -q '"attempt":1,' "$work/click/data/USER_DATA.json" || fail "the click did not start the round"
    errors "$work/click" && fail "errors in the log of the clicked run"
    echo "window run: the X mouse click started the match"
fi
echo "window run: levels 1-3 passed in a window"
