#!/usr/bin/env bash
# The web build: Huck compiled to WebAssembly for any browser, served from this machine.
#
#   scripts/web.sh            installs what is missing, builds Bullet for WebAssembly once (kept in
#                             build/web/bullet), then builds the page into build/web/huck/page
#   scripts/web.sh serve      builds, then serves the page on http://localhost:${PORT:-8080}/
#   scripts/web.sh test       builds, then runs the end-to-end test in headless Chromium
#   scripts/web.sh deps       only installs the Debian and npm packages the build and its test need
#
# JOBS (default 4) sets the compile jobs. Everything made lands under build/web.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
WEB="$ROOT/build/web"
JOBS="${JOBS:-4}"
PORT="${PORT:-8080}"
COMMAND="${1:-build}"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

install_packages() {
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "== installing: $(echo $missing)"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  # shellcheck disable=SC2086
  $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

build_deps() {
  install_packages emscripten cmake make python3 dpkg-dev libglm-dev nlohmann-json3-dev libstb-dev \
    fonts-roboto-unhinted
  # Node comes with Emscripten; a node from elsewhere (nodesource) is fine too.
  command -v node >/dev/null || install_packages nodejs
}

test_deps() {
  install_packages chromium
  command -v npm >/dev/null || install_packages npm
  # puppeteer-core drives the installed Chromium; it downloads no browser of its own.
  if [ ! -d "$WEB/node/node_modules/puppeteer-core" ]; then
    echo "== npm: puppeteer-core into build/web/node"
    mkdir -p "$WEB/node"
    (cd "$WEB/node" && [ -f package.json ] || echo '{"private": true}' > package.json)
    (cd "$WEB/node" && npm install --no-audit --no-fund --silent puppeteer-core@24)
  fi
}

# Bullet from Debian's own source package, compiled once for WebAssembly: only its three libraries.
build_bullet() {
  local dir="$WEB/bullet"
  if [ -f "$dir/lib/libBulletDynamics.a" ] && [ -f "$dir/lib/libBulletCollision.a" ] &&
     [ -f "$dir/lib/libLinearMath.a" ]; then
    return 0
  fi
  echo "== Bullet for WebAssembly (once)"
  rm -rf "$dir"
  mkdir -p "$dir/apt/lists/partial" "$dir/apt/sources" "$dir/download"
  # A private list of source archives, made from the system's own, so the machine's apt set-up stays
  # as it is.
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$dir/apt/sources/src.sources"
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$dir/apt/sources/src.list"
  fi
  local apt_options=(-o "Dir::Etc::SourceParts=$dir/apt/sources" -o Dir::Etc::SourceList=/dev/null
    -o "Dir::State::Lists=$dir/apt/lists" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
  apt-get "${apt_options[@]}" update -qq
  (cd "$dir/download" && apt-get "${apt_options[@]}" source --download-only -qq bullet)
  # apt has checked the files against the archive's signed index; the keyring of the package's
  # uploader is not on every machine, so dpkg-source does not check its signature again.
  dpkg-source --no-check -x "$dir"/download/bullet_*.dsc "$dir/src" >/dev/null
  emcmake cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DUSE_DOUBLE_PRECISION=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=OFF \
    -DINSTALL_CMAKE_FILES=OFF >/dev/null
  emmake make -C "$dir/build" -j"$JOBS" -s BulletDynamics BulletCollision LinearMath >/dev/null
  mkdir -p "$dir/lib" "$dir/include"
  cp "$dir"/build/src/BulletDynamics/libBulletDynamics.a "$dir"/build/src/BulletCollision/libBulletCollision.a \
    "$dir"/build/src/LinearMath/libLinearMath.a "$dir/lib/"
  # The headers as the desktop's libbullet-dev installs them (<btBulletDynamicsCommon.h> and folders).
  (cd "$dir/src/src" && find . -name '*.h' -print0 | tar -c --null -T - -f -) | tar -x -C "$dir/include" -f -
  rm -rf "$dir/build" "$dir/download" "$dir/apt" "$dir/src" "$dir"/bullet_*
}

build_huck() {
  echo "== Huck for WebAssembly"
  # Emscripten's optimiser runs in node and needs Debian's node modules (acorn).
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  emcmake cmake -S "$ROOT" -B "$WEB/huck" -DCMAKE_BUILD_TYPE=Release -DHUCK_WERROR=ON \
    -DHUCK_WEB_BULLET="$WEB/bullet" >/dev/null
  cmake --build "$WEB/huck" -j"$JOBS"
  echo "== page: $WEB/huck/page"
}

case "$COMMAND" in
  deps)
    build_deps
    test_deps
    ;;
  build)
    build_deps
    build_bullet
    build_huck
    ;;
  serve)
    build_deps
    build_bullet
    build_huck
    echo "== serving http://localhost:$PORT/ (Ctrl-C stops)"
    exec python3 "$ROOT/tests/web/serve.py" --port "$PORT" "$WEB/huck/page"
    ;;
  test)
    build_deps
    test_deps
    build_bullet
    build_huck
    node "$ROOT/tests/web/e2e.mjs" --page "$WEB/huck/page" --modules "$WEB/node" \
      --shots "${SHOTS:-$WEB/shots}"
    ;;
  *)
    echo "usage: scripts/web.sh [build|serve|test|deps]" >&2
    exit 2
    ;;
esac
