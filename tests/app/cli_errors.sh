#!/usr/bin/env bash
# Command-line mistakes and unusable data folders: each is said once, in words, with the right exit
# code. Usage: cli_errors.sh HUCK WORK_DIR
set -uo pipefail
huck="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect_error "what it must say" ARGS... : exit 2, the message shown, no 300-digit number.
expect_error() {
  local want="$1"; shift
  local out rc
  out="$("$huck" "$@" --data-dir "$work/unused" 2>&1)"; rc=$?
  [ "$rc" -eq 2 ] || fail "$*: exit $rc, expected 2"
  grep -qF -- "$want" <<<"$out" || fail "$*: expected '$want' in: $out"
  ! grep -qE '[0-9]{30}' <<<"$out" || fail "$*: huge number in: $out"
}
expect_error "--frames: -1 is not a whole number from 0 to" --headless --frames -1
expect_error "--frames: 'abc' is not a number" --headless --frames abc
expect_error "--levels: 0 is not a whole number from 1 to" --headless --autoplay --levels 0
expect_error "--seed: -5 is not a whole number from 0 to" --headless --seed -5
expect_error "--levels requires --autoplay" --headless --levels 3
# A cheats file that is missing or at fault stops the run before anything starts, naming file and member.
expect_error "--cheats: $work/none.json: cannot read the cheats file" --headless --frames 1 --cheats "$work/none.json"
echo '{"cheatInLeague": true, "leaguePos": 4}' > "$work/bad-cheats.json"
expect_error "--cheats: $work/bad-cheats.json: leaguePos: must be a whole number from 0 to 3, found 4" \
  --headless --frames 1 --cheats "$work/bad-cheats.json"
# A good one is forced into the saved progress.
echo '{"cheatInLevel": true, "level": 17, "cheatInMoney": true, "money": 4321}' > "$work/cheats.json"
"$huck" --headless --frames 5 --cheats "$work/cheats.json" --data-dir "$work/cheats" >/dev/null 2>&1 || fail "cheats run failed"
grep -q '"level": *17' "$work/cheats/data/USER_DATA.json" && grep -q '"money": *4321' "$work/cheats/data/USER_DATA.json" ||
  fail "cheats not saved: $(cat "$work/cheats/data/USER_DATA.json")"

out="$("$huck" --headless --frames 1 --data-dir '' 2>&1)"; rc=$?
[ "$rc" -eq 2 ] || fail "--data-dir '': exit $rc, expected 2"
grep -qF -- "--data-dir: the folder name is empty" <<<"$out" || fail "--data-dir '': $out"

# A data folder that cannot be used: the game plays on and says so once.
echo x > "$work/file"
out="$("$huck" --headless --frames 120 --data-dir "$work/file/huck" 2>&1)"; rc=$?
[ "$rc" -eq 0 ] || fail "unusable folder: exit $rc, expected 0 (the game still plays)"
[ "$(grep -c 'progress will not be saved' <<<"$out")" -eq 1 ] || fail "unusable folder: not said once: $out"
grep -qF "progress will not be saved: $work/file/huck: " <<<"$out" || fail "unusable folder: folder not named: $out"
# The folder is named first; each part that then cannot save says so once (not once per save).
first="$(grep -m1 '^\[huck\] [EW]' <<<"$out")"
grep -qF "progress will not be saved" <<<"$first" || fail "unusable folder: first said: $first"
lines="$(grep -c '^\[huck\] [EW]' <<<"$out")"
[ "$lines" -le 6 ] || fail "unusable folder: $lines warning and error lines: $out"

# Temporary files of writes cut short are swept at start; everything else stays.
mkdir -p "$work/swept/data"
echo '{' > "$work/swept/data/USER_DATA.json.tmp-AbC123"
echo '{' > "$work/swept/prefs.json.tmp-xyz789"
"$huck" --headless --frames 5 --data-dir "$work/swept" >/dev/null 2>&1 || fail "sweep run failed"
[ -z "$(find "$work/swept" -name '*.tmp-*')" ] || fail "temporary files left: $(find "$work/swept" -name '*.tmp-*')"
[ -s "$work/swept/data/USER_DATA.json" ] || fail "sweep run saved no progress"

[ "$failures" -eq 0 ] && echo "all command-line checks passed"
exit $((failures > 0))
