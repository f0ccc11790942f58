# Warnings for our own targets only, never for the libraries we include.
add_library(touchline_warnings INTERFACE)
target_compile_options(touchline_warnings INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 reports std::string concatenation in optimised builds as overlapping copies (its bug
# 105329); the warning says nothing about our code there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(touchline_warnings INTERFACE -Wno-restrict)
endif()
if(TOUCHLINE_WERROR)
  target_compile_options(touchline_warnings INTERFACE -Werror)
endif()
if(TOUCHLINE_SANITIZE)
  target_compile_options(touchline_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(touchline_warnings INTERFACE -fsanitize=address,undefined)
endif()
