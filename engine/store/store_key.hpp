#pragma once
// A key of the store together with what its value may be: the type, the value an absent or
// unreadable key reads as, and the range a stored value is brought into when it is read.
#include <string_view>

namespace engine {

template <class T>
struct StoreKey {
    std::string_view name;
    T fallback;
    T lo;
    T hi;
};

}  // namespace engine
