#include "engine/resources/resources.hpp"

#include <algorithm>

#include "engine/log/log.hpp"

namespace engine {

Resource* Resources::LoadAs(std::type_index type, std::string_view path) {
    const std::pair key{type, std::string(path)};
    if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
    if (auto loader = loaders_.find(type); loader != loaders_.end()) {
        if (std::unique_ptr<Resource> made = loader->second(key.second)) {
            Resource* raw = made.get();
            cache_[key] = std::move(made);
            return raw;
        }
    }
    log_.Error("missing resource \"" + key.second + "\"");
    if (std::find(missing_.begin(), missing_.end(), key.second) == missing_.end())
        missing_.push_back(key.second);
    return nullptr;
}

}  // namespace engine
