#!/usr/bin/env bash
# Builds the libraries of the web version with emcc from Debian's source packages, once, into a
# cache outside the source tree. Sourced by web.sh, which calls web_libs_build and then uses
# WEB_LIB_PREFIXES (the install folders, one a library).
#
# Each library has its own folder, named by its version and a hash of everything its build
# depends on: the emcc version, the flags, its recipe below and the libraries it builds on. A
# second run finds the folder and rebuilds nothing; a change to one recipe rebuilds that library
# and those above it only.

web_cache=${TOUCHLINE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/touchline-web}
web_lib_cflags="-O2"
web_lib_jobs=${TOUCHLINE_WEB_JOBS:-$(nproc)}

# Source package, upstream version expected, and the folder name it unpacks to.
declare -A web_src_package=([sdl2]=libsdl2 [sdl2_mixer]=libsdl2-mixer [bullet]=bullet
  [freetype]=freetype [sqlite]=sqlite3)
declare -A web_src_version=([sdl2]=2.26.5 [sdl2_mixer]=2.6.2 [bullet]=3.24
  [freetype]=2.12.1 [sqlite]=3.40.1)

# The deb-src entry: the same suites and addresses as the machine's own entry, in a file of its own.
web_enable_deb_src() {
  local from=/etc/apt/sources.list.d/debian.sources
  local to=/etc/apt/sources.list.d/touchline-deb-src.sources
  [[ -f $from ]] || { echo "web-libs: $from is missing, cannot add its deb-src entry" >&2; return 1; }
  local entry
  entry=$(sed 's/^Types:.*/Types: deb-src/' "$from")
  if [[ ! -f $to ]] || [[ "$(cat "$to")" != "$entry" ]]; then
    echo "web-libs: writing $to" >&2
    printf '%s\n' "$entry" | $web_sudo tee "$to" >/dev/null
    $web_sudo apt-get -o DPkg::Lock::Timeout=900 update -qq >&2
  fi
}

# Unpacks the source package of library $1 into the cache (once) and prints its folder.
web_fetch_source() {
  local lib=$1 package=${web_src_package[$1]} want=${web_src_version[$1]}
  [[ -n ${web_deb_src_done:-} ]] || { web_enable_deb_src && web_deb_src_done=1; }
  local version
  version=$(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | head -1)
  if [[ -z $version ]]; then
    echo "web-libs: no source package $package (is the deb-src entry there?)" >&2
    return 1
  fi
  # 2.26.5+dfsg-1 -> 2.26.5
  local upstream=${version#*:}
  upstream=${upstream%%[+~-]*}
  if [[ $upstream != "$want" ]]; then
    echo "web-libs: $package is $version here, the web build is made for $want" >&2
    return 1
  fi
  local dir=$web_cache/src/$package-$version
  if [[ ! -f $dir/.unpacked ]]; then
    rm -rf "$dir" "$dir.tmp"
    mkdir -p "$dir.tmp"
    (cd "$dir.tmp" && apt-get source -qq "$package=$version" >/dev/null)
    local unpacked
    unpacked=$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d | head -1)
    mv "$unpacked" "$dir"
    rm -rf "$dir.tmp"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# emcmake with node as the test runner the way node 20 accepts it.
web_emcmake() {
  emcmake cmake -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$web_lib_cflags" -DCMAKE_CXX_FLAGS_RELEASE="$web_lib_cflags" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" "$@" >/dev/null
}

web_recipe_sdl2() {  # src build prefix
  # SDL's own CMake build: its autotools configure links a wasm for each of its ~300 checks.
  web_emcmake -S "$1" -B "$2" -DCMAKE_INSTALL_PREFIX="$3" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
  cmake --build "$2" -j "$web_lib_jobs" >/dev/null
  cmake --install "$2" >/dev/null
}

web_recipe_sdl2_mixer() {  # src build prefix; the game plays WAV only
  web_emcmake -S "$1" -B "$2" -DCMAKE_INSTALL_PREFIX="$3" -DCMAKE_PREFIX_PATH="$4" \
    -DCMAKE_FIND_ROOT_PATH="$4" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF
  cmake --build "$2" -j "$web_lib_jobs" >/dev/null
  cmake --install "$2" >/dev/null
}

web_recipe_bullet() {  # src build prefix; collision, dynamics and maths only, single precision
  web_emcmake -S "$1" -B "$2" -DCMAKE_INSTALL_PREFIX="$3" -DBUILD_SHARED_LIBS=OFF \
    -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON
  cmake --build "$2" -j "$web_lib_jobs" >/dev/null
  cmake --install "$2" >/dev/null
}

web_recipe_freetype() {  # src build prefix; no compressed or PNG fonts, no shaping
  # The game draws one TrueType font: only its driver, the hinters and the smooth renderer are
  # in the module list, and the link leaves the other formats' code out of the page.
  mkdir -p "$2/modules"
  cat >"$2/modules/touchline_ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  web_emcmake -S "$1" -B "$2" -DCMAKE_INSTALL_PREFIX="$3" -DBUILD_SHARED_LIBS=OFF \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON "-DCMAKE_C_FLAGS=-I$2/modules '-DFT_CONFIG_MODULES_H=<touchline_ftmodule.h>'"
  cmake --build "$2" -j "$web_lib_jobs" >/dev/null
  cmake --install "$2" >/dev/null
}

web_recipe_sqlite() {  # src build prefix
  # The one-file amalgamation is made natively (its generator is a Tcl script), then compiled
  # with emcc: one thread, no loadable extensions.
  (cd "$2" && "$1/configure" --disable-tcl >/dev/null && make -j "$web_lib_jobs" sqlite3.c >/dev/null)
  mkdir -p "$3/include" "$3/lib"
  emcc $web_lib_cflags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$2/sqlite3.c" \
    -o "$2/sqlite3.o"
  emar rcs "$3/lib/libsqlite3.a" "$2/sqlite3.o"
  cp "$2/sqlite3.h" "$2/sqlite3ext.h" "$3/include/"
}

# The header-only libraries come from the host's Debian packages, copied into a folder of their
# own so that the cross build never searches the host's /usr/include. The font goes with them,
# cut down to the Latin-1 letters the game writes: the whole one is most of a megabyte.
web_headers_key() {
  dpkg-query -W -f='${Package}=${Version} ' libglm-dev nlohmann-json3-dev libstb-dev \
    fonts-dejavu-core fonttools
}
web_recipe_headers() {  # prefix
  mkdir -p "$1/include" "$1/share/cmake" "$1/share/fonts"
  cp -r /usr/include/glm /usr/include/nlohmann /usr/include/stb "$1/include/"
  cp -r /usr/share/cmake/glm /usr/share/cmake/nlohmann_json "$1/share/cmake/"
  pyftsubset /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
    --unicodes=U+0020-007E,U+00A0-00FF,U+FFFD --output-file="$1/share/fonts/DejaVuSans-Bold.ttf" \
    2>/dev/null
}

web_hash() { sha256sum | cut -c1-12; }

# Builds library $1 unless its folder is in the cache; $2.. are the prefixes it builds on.
# Sets web_last_prefix.
web_build_lib() {
  local lib=$1
  shift
  local deps="$*"
  local recipe
  recipe=$(declare -f "web_recipe_$lib")
  local versions=${web_src_version[$lib]:-}
  [[ $lib == headers ]] && versions=$(web_headers_key)
  local key
  key=$(printf '%s\n' "$web_emcc_version" "$web_lib_cflags" "$recipe" "$deps" "$versions" | web_hash)
  local name=$lib-${web_src_version[$lib]:-headers}-$key
  local prefix=$web_cache/lib/$name
  web_last_prefix=$prefix
  [[ -f $prefix/.built ]] && return 0
  echo "web-libs: building $name"
  local started=$SECONDS
  rm -rf "$prefix" "$web_cache/build/$name"
  mkdir -p "$web_cache/build/$name"
  if [[ $lib == headers ]]; then
    web_recipe_headers "$prefix"
  else
    local src
    src=$(web_fetch_source "$lib")
    "web_recipe_$lib" "$src" "$web_cache/build/$name" "$prefix" "$(tr ' ' ';' <<<"$deps")"
  fi
  rm -rf "$web_cache/build/$name"
  touch "$prefix/.built"
  echo "web-libs: $name took $((SECONDS - started)) s"
}

web_libs_build() {
  web_emcc_version=$(emcc --version | head -1)
  local lib
  WEB_LIB_PREFIXES=()
  web_build_lib headers
  WEB_LIB_PREFIXES+=("$web_last_prefix")
  for lib in sdl2 bullet freetype sqlite; do
    web_build_lib "$lib"
    WEB_LIB_PREFIXES+=("$web_last_prefix")
  done
  web_build_lib sdl2_mixer "${WEB_LIB_PREFIXES[1]}"
  WEB_LIB_PREFIXES+=("$web_last_prefix")
}
