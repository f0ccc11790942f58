#pragma once
// What a scene needs ready before it is built: files read by path and assets made by code, each
// put into the world's Resources, where the scene's builder then finds it. A background scene
// load works through the list on its worker thread, one entry at a time, and its progress is the
// share of entries done.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/resources.hpp"

namespace engine {

class AssetList {
public:
    using Prepare = std::function<void(Resources&)>;

    // A file read by the loader of T (Texture, AudioClip, Font). A path with no file is left for
    // the builder to report.
    template <class T>
    AssetList& File(std::string path) {
        return Made(path, [path](Resources& r) { r.Prefetch<T>(path); });
    }
    // Assets that code makes; `prepare` puts them into the resources. It runs on the loading
    // thread, so it must touch nothing but the resources it is given.
    AssetList& Made(std::string name, Prepare prepare) {
        entries_.push_back({std::move(name), std::move(prepare)});
        return *this;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::string& name(std::size_t i) const { return entries_.at(i).name; }
    void Run(std::size_t i, Resources& resources) const { entries_.at(i).prepare(resources); }

private:
    struct Entry {
        std::string name;
        Prepare prepare;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
