#!/usr/bin/env bash
# Runs the libFuzzer targets of the fuzz build, all at once, each in its own process.
#   tools/fuzz/run.sh [--seconds S | --runs N] [--jobs J] [TARGET...]
# Default: 15 seconds each (the short run of scripts/test.sh). The long run: --runs 10000000.
# Every target starts from its committed seeds (tools/fuzz/corpus) and, for the content loaders, the
# shipped content files; what it finds grows build/fuzz/corpus/<target>. A crash leaves its input in
# build/fuzz/crashes/. Prints one line per target; exits non-zero if any target failed.
set -uo pipefail
cd "$(dirname "$0")/../.."
limit=(-max_total_time=15)
jobs=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
bin=build/fuzz/tools/fuzz
[ ${#targets[@]} -gt 0 ] || targets=($(cd "$bin" && ls huck_fuzz_* 2>/dev/null | sort))
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $bin: build the fuzz preset first"; exit 1; }
[ "$jobs" -gt 0 ] || jobs=${#targets[@]}

# The seeds of a target: its committed corpus, and the content files it loads.
seeds() {
  local name="${1#huck_fuzz_}" out="$2"
  mkdir -p "$out"
  case "$name" in
    record_reader|user_data|outfit_record|prefs|cheat_file) cp tools/fuzz/corpus/"$name"/* "$out"/ ;;
    content_championship) cp assets/championships/*.json "$out"/ ;;
    content_outfit_colors) cp assets/outfits/*.json "$out"/ ;;
    content_themes) cp assets/themes/*.json "$out"/ ;;
    content_level) cp assets/levels/easy_*.json assets/levels/ordinary_*.json "$out"/ ;;
    content_level_list) cp assets/levels/levels.json "$out"/ ;;
    content_environment) cp assets/levels/environment.json "$out"/ ;;
    content_figure) cp assets/figures/stickman.json "$out"/ ;;
    content_tuning) cp assets/tuning.json "$out"/ ;;
    content_camera_profile) cp assets/camera/profiles/*.json "$out"/ ;;
    content_animations) cp assets/figures/stickman_animations.json assets/ui/screens.json "$out"/ ;;
  esac
  cp tools/fuzz/corpus/content/* "$out"/ 2>/dev/null || true
}

mkdir -p build/fuzz/logs build/fuzz/crashes
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_one() {
  local t="$1" seed="build/fuzz/seeds/$1" corpus="build/fuzz/corpus/$1"
  rm -rf "$seed"; seeds "$t" "$seed"; mkdir -p "$corpus"
  # The cheats file's deep-nesting seed (200 KB) would otherwise set the length of every input.
  local length=()
  [ "$t" = huck_fuzz_cheat_file ] && length=(-max_len=8192)
  "$bin/$t" "${limit[@]}" "${length[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/crashes/$t-" "$corpus" "$seed" > "build/fuzz/logs/$t.log" 2>&1
  local rc=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/logs/$t.log" | grep -o '[0-9]*$' | tail -1)
  if [ "$rc" -eq 0 ]; then
    echo "$t: ${runs:-?} executions, clean"
  else
    echo "$t: FAILED after ${runs:-?} executions (exit $rc): build/fuzz/logs/$t.log"
    grep -m3 -E 'ERROR|SUMMARY|runtime error' "build/fuzz/logs/$t.log" | sed 's/^/    /'
  fi
  return $rc
}
export -f run_one seeds
export bin
failed=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c "$(declare -p limit); run_one {}" || failed=1
exit $failed
