# The web build (emcmake): every library comes from the folders scripts/web.sh built them into,
# and nothing of the host (its /usr/include, its JDK, its pkg-config files) may stand in for one.
set(TOUCHLINE_WEB_LIBS "" CACHE STRING "Install folders of the libraries built for the web (scripts/web.sh sets them)")
if(NOT TOUCHLINE_WEB_LIBS)
  message(FATAL_ERROR "The web build needs TOUCHLINE_WEB_LIBS, the folders of its libraries: build it with scripts/web.sh")
endif()
foreach(prefix IN LISTS TOUCHLINE_WEB_LIBS)
  if(NOT EXISTS "${prefix}/.built")
    message(FATAL_ERROR "${prefix} is not a finished library folder: run scripts/web.sh again")
  endif()
endforeach()
# Emscripten's toolchain searches only under CMAKE_FIND_ROOT_PATH. Our folders come before its
# sysroot, whose stand-ins for its ports (an SDL2 config that asks for -sUSE_SDL=2) must not win.
list(PREPEND CMAKE_FIND_ROOT_PATH ${TOUCHLINE_WEB_LIBS})
set(CMAKE_PREFIX_PATH ${TOUCHLINE_WEB_LIBS})
list(JOIN TOUCHLINE_WEB_LIBS "/lib/pkgconfig:" pkg_config_dirs)
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_dirs}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Without exceptions at both steps every throw aborts. WebAssembly's own exceptions, not
# emscripten's emulation, which sends every call that may throw through a JavaScript wrapper
# (a real cost a frame, and a bigger program); every phone browser of the last few years runs
# them. No -pthread: a threaded page needs cross-origin isolation headers that an ordinary
# static host does not send.
add_compile_options(-fwasm-exceptions)
# This clang warns that it will stop taking the coroutine types from <experimental/coroutine>,
# the only place this libc++ has them (engine/scene/coroutine.hpp).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# Fails the configure when a library was found outside the web's own folders (on the host, or
# one of the sysroot's stand-ins for emscripten's ports).
function(touchline_web_check_inside)
  foreach(var IN LISTS ARGN)
    if(NOT ${var})
      message(FATAL_ERROR "The web build found no ${var}")
    endif()
    foreach(path IN LISTS ${var})
      if(NOT IS_ABSOLUTE "${path}")
        continue()  # a bare -l name or a flag
      endif()
      set(inside FALSE)
      foreach(root IN LISTS TOUCHLINE_WEB_LIBS)
        cmake_path(IS_PREFIX root "${path}" NORMALIZE is_inside)
        if(is_inside)
          set(inside TRUE)
        endif()
      endforeach()
      if(NOT inside)
        message(FATAL_ERROR "The web build took ${var} = ${path} from the host")
      endif()
    endforeach()
  endforeach()
endfunction()

# The link of a program that runs under node (the headless sim): it reads and writes the real
# files, and its exit code is the program's.
function(touchline_node_program target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  # A launcher with the command line of the native program, for scripts that compare the two.
  set(launcher ${CMAKE_BINARY_DIR}/${target})
  # (CONTENT before FILE_PERMISSIONS: the other order crashes CMake 3.25.)
  file(GENERATE OUTPUT ${launcher}
       CONTENT "#!/bin/sh\n# node 20's fetch breaks this emscripten's loader.\nexec node --no-experimental-fetch \"$<TARGET_FILE:${target}>\" \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

# The page's program. It draws with WebGL 2 (the backend's link), keeps its store on IndexedDB,
# and finds the generated assets in /assets and the font where Debian keeps it, from a package
# the page's loader fetches beside it (<target>.data). The install puts the program, its package
# and the page's own files from PAGE_DIR at the top of the site folder.
find_file(TOUCHLINE_WEB_FONT DejaVuSans-Bold.ttf PATH_SUFFIXES share/fonts REQUIRED NO_CACHE)
touchline_web_check_inside(TOUCHLINE_WEB_FONT)
function(touchline_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PAGE_DIR" "")
  target_link_options(${target} PRIVATE -sENVIRONMENT=web -lidbfs.js
                      "SHELL:--preload-file ${TOUCHLINE_ASSET_DIR}@/assets"
                      "SHELL:--preload-file ${TOUCHLINE_WEB_FONT}@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
  add_dependencies(${target} touchline_assets)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${TOUCHLINE_ASSET_STAMP})
  install(FILES $<TARGET_FILE:${target}> $<TARGET_FILE_DIR:${target}>/${target}.wasm
                $<TARGET_FILE_DIR:${target}>/${target}.data
          DESTINATION .)
  if(arg_PAGE_DIR)
    install(DIRECTORY ${arg_PAGE_DIR}/ DESTINATION .)
  endif()
endfunction()
