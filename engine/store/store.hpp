#pragma once
// Integers and floats by text key, kept in SQLite. (To be completed.)
#include <memory>
#include <string>
namespace engine {
class Store {
public:
    // ":memory:" opens a store that is never written to disk.
    static std::unique_ptr<Store> Open(const std::string& path);
    ~Store();
};
}  // namespace engine
