#!/usr/bin/env bash
# Builds the web version of Touchline (WebAssembly and WebGL 2) into build/web/, a folder any
# static web host can serve as it is.
#
#   scripts/web.sh                      build (installs what is missing first)
#   scripts/web.sh --serve              build, then serve build/web on 127.0.0.1:8000
#   scripts/web.sh --serve --host ADDR  serve on ADDR instead: 0.0.0.0 lets a phone on the same
#                                       network open http://<this machine's address>:8000/
#   scripts/web.sh --port N             serve on port N
#   scripts/web.sh --no-build --serve   serve what the last build left
#
# The libraries (SDL2, SDL2_mixer, Bullet, FreeType, SQLite) are built once from Debian's source
# packages into ${XDG_CACHE_HOME:-~/.cache}/touchline-web (TOUCHLINE_WEB_CACHE overrides it).
# The game's objects go to build/web-obj; the headless sim for node is build/web-obj/touchline-node.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=0
build=1
host=127.0.0.1
port=8000
while [[ $# -gt 0 ]]; do
  case $1 in
    --serve) serve=1 ;;
    --host) host=${2:?--host needs an address}; shift ;;
    --port) port=${2:?--port needs a number}; shift ;;
    --no-build) build=0 ;;
    -h | --help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $1 (--help lists them)" >&2; exit 2 ;;
  esac
  shift
done

web_sudo=""
[[ $(id -u) -ne 0 ]] && web_sudo=sudo

build_web() {
  scripts/install-deps.sh emscripten nodejs tcl dpkg-dev cmake ninja-build pkg-config build-essential \
    python3 libglm-dev nlohmann-json3-dev libstb-dev zlib1g-dev fonts-dejavu-core fonttools
  # Debian's emcc loads its JavaScript tools (acorn and the like) from Debian's node modules,
  # whichever node is first on the PATH.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  # shellcheck source=scripts/web-libs.sh
  source scripts/web-libs.sh
  local started=$SECONDS
  web_libs_build
  echo "web.sh: libraries ready in $((SECONDS - started)) s"

  # New library folders: what the last configure found in the old ones must be looked up again.
  local libs
  libs=$(IFS=';'; echo "${WEB_LIB_PREFIXES[*]}")
  if [[ -f build/web-obj/CMakeCache.txt ]] && ! grep -qxF "TOUCHLINE_WEB_LIBS:STRING=$libs" build/web-obj/CMakeCache.txt; then
    rm build/web-obj/CMakeCache.txt
  fi
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  emcmake cmake -S . -B build/web-obj -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOUCHLINE_WERROR=ON \
    -DTOUCHLINE_BUILD_TESTS=OFF "${launcher[@]}" \
    "-DTOUCHLINE_WEB_LIBS=$libs" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" >/dev/null
  cmake --build build/web-obj -j "${TOUCHLINE_WEB_JOBS:-$(nproc)}"
  rm -rf build/web
  cmake --install build/web-obj --prefix build/web >/dev/null
  echo "web.sh: build/web is ready ($((SECONDS - started)) s in all)"
}

serve_web() {
  [[ -d build/web ]] || { echo "web.sh: build/web is missing: build it first" >&2; exit 1; }
  echo "web.sh: serving build/web at http://$host:$port/ (Ctrl-C stops)"
  exec python3 scripts/web-serve.py build/web "$host" "$port"
}

[[ $build -eq 1 ]] && build_web
[[ $serve -eq 1 ]] && serve_web
exit 0
