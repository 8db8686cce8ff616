#!/usr/bin/env bash
# Self-test of check_layering.sh: a clean fake tree passes; a tree with one break of each kind (the
# game floors' included) reports every one of them (file:line) and nothing else, and exits non-zero.
set -uo pipefail

checker="$(cd "$(dirname "$0")" && pwd)/check_layering.sh"
tree="$(mktemp -d "${TMPDIR:-/tmp}/huck-layering-XXXXXX")"
trap 'rm -rf "$tree"' EXIT
failed=0

put() {  # put <path> <line>...: writes the lines as the file's content
  local path="$tree/$1"
  shift
  mkdir -p "$(dirname "$path")"
  printf '%s\n' "$@" > "$path"
}

# Includes where they belong.
put src/engine/platform/Window.cpp '#include <SDL2/SDL.h>' '#include "SDL.h"' '#include <EGL/egl.h>' '#include <GLES3/gl3.h>'
put src/engine/platform/SdlInput.hpp '#include <SDL_events.h>'
put src/engine/render/gl/Gl.cpp '#include <GLES3/gl3.h>' '#include <KHR/khrplatform.h>' '#include <GL/gl.h>'
put src/engine/physics/World.cpp '#include <btBulletDynamicsCommon.h>' '#include <LinearMath/btVector3.h>'
put src/engine/audio/openal/Output.cpp '#include <AL/al.h>' '#include <AL/alc.h>'
put src/engine/audio/Mixer.cpp '#include "engine/audio/Mixer.hpp"' '// mixes for AL/al.h devices'
put src/engine/physics/WorldInternal.hpp '#include <BulletDynamics/Dynamics/btRigidBody.h>'
put src/engine/physics/Rigidbody.hpp '#include "engine/core/Component.hpp"' '// wraps btRigidBody from btBulletDynamicsCommon.h'
put src/engine/render/Camera.hpp '#include "engine/core/Component.hpp"' '// no SDL.h or GL/gl.h here'
put src/game/core/GameData.cpp '#include "engine/device/Log.hpp"' '#include "game/storage/SettingsUtils.hpp"'
put src/app/main.cpp '#include "game/scene/GameScene.hpp"' '#include "engine/core/Scene.hpp"'
put src/game/data/GameData.hpp '#include "game/data/GameDataFwd.hpp"' '#include "game/publisher/Velkor.hpp"'
put src/game/scene/GameScene.cpp '#include "game/core/GameCore.hpp"' '#include "game/uikit/UiKit.hpp"'
put src/game/playfield/Frisbee.cpp '#include "../data/RoundControl.hpp"' '#include "game/playfield/Stickman.hpp"'
put src/game/core/GameCore.cpp '#include "game/playfield/Stickman.hpp"' '#include "game/ads/AdsManager.hpp"'

if ! out="$("$checker" "$tree" 2>&1)"; then
  echo "FAIL: the clean tree was refused:"
  echo "$out"
  failed=1
fi

# One break of each kind, each at a known file:line.
put src/engine/ui/Button.cpp '#include "engine/ui/Canvas.hpp"' '' '#include "game/core/GameData.hpp"'
put src/engine/ui/Relative.cpp '#include "../../game/ui/Panel.hpp"'
put src/engine/core/Scene.cpp '#include <vector>' '#include <app/Options.hpp>'
put src/game/ui/Panel.cpp '#include "app/Main.hpp"' '#include "SDL.h"'
put src/engine/input/Input.cpp '#include <SDL2/SDL_events.h>'
put src/engine/render/Mesh.hpp '#  include <SDL.h>'
put src/engine/render/Material.cpp '#include <GLES3/gl3.h>'
put src/engine/ui/Canvas.cpp '#include <GL/gl.h>'
put src/game/scene/Shot.cpp '#include <EGL/egl.h>'
put src/engine/time/Clock.cpp '	#include <KHR/khrplatform.h>'
put src/engine/render/Shape.cpp '#include <btBulletDynamicsCommon.h>'
put src/game/playfield/Disc.cpp '#include <bullet/btBulletCollisionCommon.h>'
put src/engine/core/Bounds.cpp '#include <BulletCollision/btCollisionShape.h>' '#include <BulletDynamics/btRigidBody.h>' \
  '#include <LinearMath/btTransform.h>'
put src/engine/physics/Collider.hpp '#pragma once' '#include <LinearMath/btTransform.h>'
put src/engine/audio/AudioSystem.cpp '#include <AL/al.h>'
put src/game/settings/Audio.cpp '#include "alc.h"'
put src/game/playfield/Stickman.cpp '#include "game/data/GameData.hpp"' '#include "game/core/GameCore.hpp"'
put src/game/settings/SettingsPanel.cpp '#include "../scene/UiKit.hpp"'
put src/game/championship/Bar.cpp '#include "game/settings/HapticManager.hpp"'
put src/game/newfolder/Thing.cpp '#include "game/data/GameData.hpp"'

expected=(
  "src/engine/ui/Button.cpp:3: engine includes a game header"
  "src/engine/ui/Relative.cpp:1: engine includes a game header"
  "src/engine/core/Scene.cpp:2: engine includes an app header"
  "src/game/ui/Panel.cpp:1: game includes an app header"
  "src/game/ui/Panel.cpp:2: SDL header outside src/engine/platform"
  "src/engine/input/Input.cpp:1: SDL header outside src/engine/platform"
  "src/engine/render/Mesh.hpp:1: SDL header outside src/engine/platform"
  "src/engine/render/Material.cpp:1: GL/EGL header outside"
  "src/engine/ui/Canvas.cpp:1: GL/EGL header outside"
  "src/game/scene/Shot.cpp:1: GL/EGL header outside"
  "src/engine/time/Clock.cpp:1: GL/EGL header outside"
  "src/engine/render/Shape.cpp:1: Bullet header outside src/engine/physics"
  "src/game/playfield/Disc.cpp:1: Bullet header outside src/engine/physics"
  "src/engine/core/Bounds.cpp:1: Bullet header outside src/engine/physics"
  "src/engine/core/Bounds.cpp:2: Bullet header outside src/engine/physics"
  "src/engine/core/Bounds.cpp:3: Bullet header outside src/engine/physics"
  "src/engine/physics/Collider.hpp:2: Bullet header in a public physics header"
  "src/engine/audio/AudioSystem.cpp:1: OpenAL header outside src/engine/audio/openal"
  "src/game/settings/Audio.cpp:1: OpenAL header outside src/engine/audio/openal"
  "src/game/playfield/Stickman.cpp:2: game/playfield includes game/core, a floor above it"
  "src/game/core and src/game/playfield include each other"
  "src/game/settings/SettingsPanel.cpp:1: game/settings includes game/scene, a floor above it"
  "src/game/championship/Bar.cpp:1: game/championship includes game/settings, on its own floor"
  "src/game/newfolder: game folder on no floor"
)

out="$("$checker" "$tree" 2>/dev/null)"
rc=$?
if ((rc == 0)); then
  echo "FAIL: breaks were not refused (exit 0)"
  failed=1
fi
for want in "${expected[@]}"; do
  if ! grep -qF -- "$want" <<<"$out"; then
    echo "FAIL: not reported: $want"
    failed=1
  fi
done
reported="$(grep -c . <<<"$out")"
if ((reported != ${#expected[@]})); then
  echo "FAIL: $reported lines reported, ${#expected[@]} expected:"
  echo "$out"
  failed=1
fi

if "$checker" >/dev/null 2>&1; then
  echo "FAIL: a missing argument was accepted"
  failed=1
fi

((failed == 0)) && echo "layering check self-test passed"
exit "$failed"
