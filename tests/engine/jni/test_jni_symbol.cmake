# Checks the native method's C name for class and method names with the characters that JNI
# mangles; run as `cmake -P`, fails with the first name that comes out wrong. With
# -DREJECT_CLASS=name it only derives the name for that class, which must fail.
include(${CMAKE_CURRENT_LIST_DIR}/../../../engine/host/jni_symbol.cmake)

if(DEFINED REJECT_CLASS)
  touchline_jni_symbol(symbol "${REJECT_CLASS}" "nativeAddGolds")
  return()
endif()

set(cases
  "com.touchline.game.MainActivity|nativeAddGolds|Java_com_touchline_game_MainActivity_nativeAddGolds"
  "com.my_company.Game|add_golds|Java_com_my_1company_Game_add_1golds"
  "Activity|nativeAddGolds|Java_Activity_nativeAddGolds"
  "a._b|_|Java_a__1b__1"
)
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 class_name)
  list(GET parts 1 method_name)
  list(GET parts 2 expected)
  touchline_jni_symbol(symbol "${class_name}" "${method_name}")
  if(NOT symbol STREQUAL expected)
    message(FATAL_ERROR "${class_name}.${method_name}: got ${symbol}, expected ${expected}")
  endif()
endforeach()
