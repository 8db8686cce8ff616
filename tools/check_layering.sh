#!/usr/bin/env bash
# Checks that includes follow the layers: app -> game -> engine, and that SDL, GL/EGL and Bullet
# headers stay in the one folder that wraps each of them, and OpenAL's in the audio device backend.
# Usage: tools/check_layering.sh <repo-root>. Prints file:line: reason for each break; exits 1 if any.
set -uo pipefail

root="${1:-}"
if [[ -z "$root" || ! -d "$root/src" ]]; then
  echo "usage: $0 <repo-root>   (a folder with src/ in it)" >&2
  exit 2
fi
cd "$root" || exit 2

INCLUDE='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
SOURCES=(--include='*.cpp' --include='*.cc' --include='*.cxx' --include='*.hpp' --include='*.h' --include='*.inl' --include='*.ipp')
failures=0

# report <reason> <allowed-path-regex or ""> <skip-path-regex or ""> < grep -n output
report() {
  local reason="$1" allowed="$2" skip="$3" hit file rest line text
  while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    text="${rest#*:}"
    text="${text#"${text%%[![:space:]]*}"}"
    [[ -n "$allowed" && "$file" =~ $allowed ]] && continue
    [[ -n "$skip" && "$file" =~ $skip ]] && continue
    echo "$file:$line: $reason: $text"
    failures=$((failures + 1))
  done
}

# check <folder> <include-target-regex> <reason> [allowed-path-regex] [skip-path-regex]
check() {
  local folder="$1" target="$2" reason="$3" allowed="${4:-}" skip="${5:-}"
  [[ -d "$folder" ]] || return 0
  report "$reason" "$allowed" "$skip" < <(grep -rnE "${SOURCES[@]}" -- "$INCLUDE$target" "$folder")
}

LAYER='[<"](\.\./)*'
SDL='(<SDL2/|<SDL[A-Za-z0-9_]*\.h>|"SDL)'
GL='[<"](GLES|GL/|EGL/|KHR/)'
OPENAL='[<"](AL/|al\.h|alc\.h|alext\.h|efx\.h|efx-)'
BULLET='[<"](btBulletDynamicsCommon\.h|btBulletCollisionCommon\.h|bullet/|BulletCollision/|BulletDynamics/|LinearMath/)'

check src/engine "${LAYER}game/" "engine includes a game header"
check src/engine "${LAYER}app/" "engine includes an app header"
check src/game "${LAYER}app/" "game includes an app header"
check src "$SDL" "SDL header outside src/engine/platform" '^src/engine/platform/'
check src "$GL" "GL/EGL header outside src/engine/render/gl and src/engine/platform" \
  '^src/engine/(render/gl|platform)/'
check src "$BULLET" "Bullet header outside src/engine/physics" '^src/engine/physics/'
check src "$OPENAL" "OpenAL header outside src/engine/audio/openal" '^src/engine/audio/openal/'
# Other folders include the physics headers, so only private ones (*Internal.hpp) may name Bullet.
check src/engine/physics "$BULLET" "Bullet header in a public physics header (name private ones *Internal.hpp)" \
  '' '(Internal\.hpp|\.(cpp|cc|cxx|inl|ipp))$'

if ((failures > 0)); then
  echo "layering check: $failures include(s) break the layers" >&2
  exit 1
fi
exit 0
