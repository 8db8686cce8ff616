#!/usr/bin/env bash
# The mixed sound of a headless autoplay run, written with --audio-out: level 1 played by the bot
# gives a WAV that sounds; the same run from a saved record whose sound switch is off gives a WAV of
# the same length holding only zeros.
#
#   audio_out.sh HUCK WORK_DIR
set -u
huck=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "audio-out run: $*" >&2
    exit 1
}
# Prints how many bytes of the WAV's samples are not zero.
loud_bytes() { od -An -v -tx1 -j 44 "$1" | tr -d ' \n0' | wc -c; }

for run in on off; do
    "$huck" --headless --frames 1 --data-dir "$work/$run" >/dev/null 2>&1 || fail "no first start"
done
record="$work/off/data/USER_DATA.json"
grep -q '"sound":true' "$record" || fail "no sound switch in the saved record"
sed -i 's/"sound":true/"sound":false/' "$record"
rm -f "$work/off/data/USER_DATA.bak.json"

for run in on off; do
    "$huck" --headless --autoplay --levels 1 --seed 7 --data-dir "$work/$run" --audio-out "$work/$run.wav" \
        >"$work/$run.out" 2>&1 || { tail -n 20 "$work/$run.out" >&2; fail "the $run run exited with $?"; }
    grep -q '^\[huck\] I audio: headless: no sound device is opened' "$work/$run/huck.log" || fail "no audio line in the $run log"
done
size=$(stat -c %s "$work/on.wav")
[ "$size" -gt $((44 + 44100 * 2 * 5)) ] || fail "on.wav holds less than five seconds ($size bytes)"
[ "$size" -eq "$(stat -c %s "$work/off.wav")" ] || fail "the switch changed the length of the run"
[ "$(loud_bytes "$work/on.wav")" -gt 10000 ] || fail "on.wav is silent"
[ "$(loud_bytes "$work/off.wav")" -eq 0 ] || fail "off.wav is not digital silence"
"$huck" --headless --frames 1 --data-dir "$work/bad" --audio-out "$work/no/such/folder/x.wav" >/dev/null 2>&1 &&
    fail "an unwritable --audio-out was accepted"
echo "audio-out run: sound with the switch on, digital silence with it off"
