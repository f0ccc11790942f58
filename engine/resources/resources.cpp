#include "engine/resources/resources.hpp"

#include <algorithm>

#include "engine/log/log.hpp"

namespace engine {

Resource* Resources::Obtain(std::type_index type, std::string_view path, const Loader* maker,
                            bool logMissing) {
    Key key{type, std::string(path)};
    std::unique_lock lock(mutex_);
    made_.wait(lock, [&] { return cache_.count(key) != 0 || making_.count(key) == 0; });
    if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();

    Loader loader;
    if (maker != nullptr) {
        loader = *maker;
    } else if (auto it = loaders_.find(type); it != loaders_.end()) {
        loader = it->second;
    }
    Resource* raw = nullptr;
    if (loader) {
        // Made outside the lock, so a slow file holds up nobody who wants another path.
        making_.insert(key);
        lock.unlock();
        std::unique_ptr<Resource> made;
        try {
            made = loader(key.second);
        } catch (...) {
            lock.lock();
            making_.erase(key);
            made_.notify_all();
            throw;
        }
        lock.lock();
        making_.erase(key);
        if (made) {
            raw = made.get();
            cache_[key] = std::move(made);
            ++generation_;
        }
        made_.notify_all();
    }
    // Every path asked for and not found, once each, so that a caller can report them all.
    if (raw == nullptr && logMissing &&
        std::find(missing_.begin(), missing_.end(), key.second) == missing_.end())
        missing_.push_back(key.second);
    lock.unlock();
    if (raw == nullptr && logMissing) log_.Error("missing resource \"" + key.second + "\"");
    return raw;
}

}  // namespace engine
