#include "engine/host/jni_string.hpp"

#include <vector>

#include "engine/host/utf16.hpp"

namespace engine {

JavaText ReadJavaString(JNIEnv& env, jstring string) {
    if (string == nullptr) return {std::nullopt, "a null string"};
    const jsize length = env.GetStringLength(string);
    if (length < 0 || static_cast<std::size_t>(length) > kMaxJavaTextUnits) {
        return {std::nullopt, "a string of " + std::to_string(length) + " characters"};
    }
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env.GetStringRegion(string, 0, length, units.data());
    if (env.ExceptionCheck()) {
        env.ExceptionClear();
        return {std::nullopt, "a string that could not be read"};
    }
    std::optional<std::string> text = Utf16ToUtf8(std::u16string(units.begin(), units.end()));
    if (!text) return {std::nullopt, "a string with a broken surrogate pair"};
    return {std::move(text), std::string()};
}

}  // namespace engine
