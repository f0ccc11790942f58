# The C name of a Java native method, mangled the way JNI looks it up: "Java_", the
# class's full name with dots as "_", then "_" and the method's name, where an underscore inside a
# name is written "_1". Only ASCII letters, digits and underscores may make up the names.
function(touchline_jni_symbol out_var class_name method_name)
  set(ident "[A-Za-z_][A-Za-z0-9_]*")
  if(NOT class_name MATCHES "^${ident}(\\.${ident})*$")
    message(FATAL_ERROR "'${class_name}' is not a Java class name of ASCII letters, digits and underscores")
  endif()
  if(NOT method_name MATCHES "^${ident}$")
    message(FATAL_ERROR "'${method_name}' is not a Java method name of ASCII letters, digits and underscores")
  endif()
  string(REPLACE "_" "_1" class_part "${class_name}")
  string(REPLACE "." "_" class_part "${class_part}")
  string(REPLACE "_" "_1" method_part "${method_name}")
  set(${out_var} "Java_${class_part}_${method_part}" PARENT_SCOPE)
endfunction()
