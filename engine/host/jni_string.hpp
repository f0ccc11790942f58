#pragma once
// A Java string read as UTF-8 through its UTF-16 units, never through JNI's modified UTF-8.
#include <jni.h>

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

struct JavaText {
    std::optional<std::string> text;
    std::string problem;  // why there is no text
};

// Longer strings are refused unread: nothing the host sends comes near it.
inline constexpr std::size_t kMaxJavaTextUnits = 1024;

// Leaves no Java exception pending.
JavaText ReadJavaString(JNIEnv& env, jstring string);

}  // namespace engine
