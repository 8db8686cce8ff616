#!/usr/bin/env bash
# Installs a build into a scratch prefix and moves the installed tree elsewhere, out of reach of the
# build tree and the source tree, then checks the installed game as a player gets it:
#   - the layout (bin/huck, share/huck, the desktop entry, the icons, the metainfo, the man page);
#   - the moved program finds its content beside bin/, runs headless and writes a screenshot;
#   - --assets-dir naming an empty folder, and a tree without its content, exit 1 naming the places;
#   - --version names the version and the commit; the man page lists every option of --help;
#   - desktop-file-validate and appstreamcli validate pass (when installed);
#   - cpack makes a Debian package with that layout under /usr (when dpkg-shlibdeps is installed).
# Usage: tests/packaging/install_test.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset HUCK_ASSETS_DIR
failures=0
fail() { echo "install test: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/moved"
prefix="$work/moved"
huck="$prefix/bin/huck"
SIZES=(48 64 128 256 512)
layout=(bin/huck share/huck/levels/levels.json share/applications/huck.desktop
        share/metainfo/io.github.huck.Huck.metainfo.xml share/man/man6/huck.6)
for size in "${SIZES[@]}"; do layout+=("share/icons/hicolor/${size}x${size}/apps/huck.png"); done
for file in "${layout[@]}"; do
  [[ -f "$prefix/$file" ]] || fail "$file is not installed"
done
[[ -x "$huck" ]] || { fail "bin/huck is not executable"; exit 1; }

# Runs from the moved tree, on the content beside it.
if "$huck" --headless --frames 30 --data-dir "$work/data" 2>"$work/run.log"; then
  grep -qF "content from $prefix/share/huck" "$work/run.log" || fail "the content did not come from $prefix/share/huck: $(cat "$work/run.log")"
else
  fail "--headless --frames 30 failed: $(cat "$work/run.log")"
fi
if "$huck" --headless --frames 5 --window 270x480 --screenshot "$work/shot.png" --data-dir "$work/data" 2>"$work/shot.log"; then
  [[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] || fail "--screenshot wrote no PNG"
else
  fail "--screenshot failed: $(cat "$work/shot.log")"
fi

# Content that cannot be found: exit 1, every place looked in named.
expect_missing() {  # expect_missing <what> <text the message must hold> <huck arguments...>
  local what="$1" expected="$2" rc=0
  shift 2
  "$huck" --headless --frames 1 --data-dir "$work/data" "$@" 2>"$work/missing.log" || rc=$?
  [[ $rc -eq 1 ]] || fail "$what: exit code $rc, not 1"
  grep -qF -- "$expected" "$work/missing.log" || fail "$what: no '$expected' in: $(cat "$work/missing.log")"
}
mkdir "$work/empty"
expect_missing "--assets-dir on an empty folder" "$work/empty (--assets-dir): has no levels/levels.json" --assets-dir "$work/empty"
HUCK_ASSETS_DIR="$work/empty" expect_missing "HUCK_ASSETS_DIR on an empty folder" "$work/empty (HUCK_ASSETS_DIR)"
mv "$prefix/share/huck" "$work/content"
expect_missing "an install without its content" "$prefix/share/huck (beside the executable): does not exist"
source="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
grep -qF "$source/assets" "$work/missing.log" && fail "the moved program looked into the source tree: $(cat "$work/missing.log")"
"$huck" --headless --frames 1 --data-dir "$work/data" --assets-dir "$work/content" 2>/dev/null || fail "--assets-dir on the moved content failed"
mv "$work/content" "$prefix/share/huck"

# What the executable says about itself.
version="$("$huck" --version)"
[[ "$version" =~ ^huck\ [0-9]+\.[0-9]+\.[0-9]+\ \(commit\ [^\)]+\)$ ]] || fail "--version printed '$version'"
while read -r option; do
  grep -qF -- "${option//-/\\-}" "$prefix/share/man/man6/huck.6" || fail "the man page does not list $option"
done < <("$huck" --help | grep -oE '^ +(-h,)?--[a-z-]+' | sed -E 's/^ +(-h,)?//')
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$prefix/share/man/man6/huck.6" 2>"$work/man.log" | grep -q -- "--assets-dir" || fail "man cannot show huck.6"
  [[ -s "$work/man.log" ]] && fail "man warns: $(cat "$work/man.log")"
fi

# The desktop files, as the desktop and software centres check them.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/huck.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --strict "$prefix/share/metainfo/io.github.huck.Huck.metainfo.xml" >"$work/as.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/as.log")"
fi

# The Debian package: the same layout under /usr, with the libraries' and the font's packages.
if command -v dpkg-shlibdeps >/dev/null && command -v cpack >/dev/null; then
  if (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1); then
    deb="$(ls "$work"/deb/huck_*.deb)"
    listing="$(dpkg-deb -c "$deb")"
    for file in "${layout[@]}"; do
      grep -qE " \./usr/$file\$" <<<"$listing" || fail "the package has no /usr/$file"
    done
    depends="$(dpkg-deb -f "$deb" Depends)"
    for needed in libSDL2 libbullet fonts-roboto-unhinted libgl1-mesa-dri; do
      grep -qi "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
    done
  else
    fail "cpack -G DEB: $(cat "$work/cpack.log")"
  fi
fi

if ((failures > 0)); then
  echo "install test: $failures check(s) failed" >&2
  exit 1
fi
echo "install test: passed"
