#!/usr/bin/env bash
# Checks that includes follow the layers: app -> game -> engine; that inside the game layer no include
# runs back up a floor (GAME_FLOORS below) and no two game folders include each other; and that SDL,
# GL/EGL, Bullet and OpenAL headers stay in the folders that wrap them.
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

# The game layer's floors, bottom first. A game folder includes the headers of its own folder and of
# the folders on the floors below it; never those of a folder on its own floor or above it. A new
# game folder goes on a floor here.
GAME_FLOORS=(
  "storage"                 # the storage utility and the record base
  "publisher"               # the publisher facade
  "data"                    # the data hub, saved and designer records, record store, contracts
  "uikit ads"               # the UI kit; the rewarded video flow and after-level routing
  "settings championship"   # switches, haptic and sound cues; championships and their displays
  "shop"                    # outfits, shop, section unlocks
  "playfield"               # levels, figures, disc, aim line, slow motion, effects
  "camera"                  # the gameplay camera (follows the playfield)
  "ui"                      # the panels
  "core"                    # the controllers: round, input, screen switching, throw tuning
  "bot scene"               # the autoplay bot and screen pilot; the scene assembly
)
declare -A game_floor=()
for i in "${!GAME_FLOORS[@]}"; do
  for folder in ${GAME_FLOORS[$i]}; do game_floor[$folder]=$i; done
done

# game_folder_of <including file> <included path>: the game folder an include names, or nothing.
game_folder_of() {
  local file="$1" path="$2" resolved
  if [[ "$path" =~ ^(\.\./)*game/([^/]+)/ ]]; then
    echo "${BASH_REMATCH[2]}"
  elif [[ "$path" == ../* ]]; then
    resolved="$(realpath -m --relative-to=. "$(dirname "$file")/$path")"
    [[ "$resolved" =~ ^src/game/([^/]+)/ ]] && echo "${BASH_REMATCH[1]}"
  fi
  return 0
}

if [[ -d src/game ]]; then
  declare -A game_edge=()
  declare -A unplaced=()
  while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    text="${rest#*:}"
    text="${text#"${text%%[![:space:]]*}"}"
    [[ "$text" =~ \"([^\"]+)\" ]] || continue
    to="$(game_folder_of "$file" "${BASH_REMATCH[1]}")"
    from="${file#src/game/}"
    from="${from%%/*}"
    [[ -z "$to" || "$to" == "$from" || "$file" != src/game/*/* ]] && continue
    game_edge["$from $to"]=1
    for folder in "$from" "$to"; do
      if [[ -z "${game_floor[$folder]+set}" && -z "${unplaced[$folder]+set}" ]]; then
        unplaced[$folder]=1
        echo "src/game/$folder: game folder on no floor (add it to GAME_FLOORS in $0)"
        failures=$((failures + 1))
      fi
    done
    [[ -z "${game_floor[$from]+set}" || -z "${game_floor[$to]+set}" ]] && continue
    if ((game_floor[$to] >= game_floor[$from])); then
      if ((game_floor[$to] == game_floor[$from])); then where="on its own floor"; else where="a floor above it"; fi
      echo "$file:$line: game/$from includes game/$to, $where: $text"
      failures=$((failures + 1))
    fi
  done < <(grep -rnE "${SOURCES[@]}" -- "$INCLUDE\"" src/game)
  for edge in "${!game_edge[@]}"; do
    read -r a b <<<"$edge"
    if [[ "$a" < "$b" && -n "${game_edge["$b $a"]+set}" ]]; then
      echo "src/game/$a and src/game/$b include each other"
      failures=$((failures + 1))
    fi
  done
fi

if ((failures > 0)); then
  echo "layering check: $failures include(s) break the layers" >&2
  exit 1
fi
exit 0
