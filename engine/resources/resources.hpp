#pragma once
// Assets by the path the game names them with ("score", "Materials/deguo"). A resource is added
// by the content that makes it, or made on first use by a loader for its type (the window
// backend loads image and sound files this way). A path nobody supplies is logged as an error
// naming it, and the caller gets null.
//
// A background scene load fills the cache from its worker thread while the frame thread goes on
// using it, so every call below but SetLoader may come from either thread. Each path is made
// once: a thread that asks for a path another thread is making waits for it. A resource, once
// cached, is never moved or freed before the Resources, so the pointers handed out stay good.
// Only Load logs (it runs on the frame thread); the worker's calls stay silent, and a path it
// could not supply is reported when the frame thread asks for it.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Log;
class Mesh;
class AnimationClip;

class Resource {
public:
    explicit Resource(std::string path) : path_(std::move(path)) {}
    virtual ~Resource() = default;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class Texture : public Resource {
public:
    Texture(std::string path, int width, int height)
        : Resource(std::move(path)), width_(width), height_(height) {}
    // With its pixels already decoded (by the loader, possibly on the loading thread), so the
    // renderer only uploads them: width * height * 4 bytes of RGBA, premultiplied, top row first.
    Texture(std::string path, int width, int height, std::vector<unsigned char> pixels)
        : Resource(std::move(path)), width_(width), height_(height), pixels_(std::move(pixels)) {}
    int width() const { return width_; }
    int height() const { return height_; }
    // Empty when only the size was read.
    const std::vector<unsigned char>& pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<unsigned char> pixels_;
};

class AudioClip : public Resource {
public:
    AudioClip(std::string path, float lengthSeconds) : Resource(std::move(path)), length_(lengthSeconds) {}
    float length() const { return length_; }

private:
    float length_;
};

class Font : public Resource {
public:
    using Resource::Resource;
    std::string filePath;  // the TrueType file the backend renders text with
};

// Surface colours of a drawn object.
class Material : public Resource {
public:
    Material(std::string path, Vec4 color) : Resource(std::move(path)), color(color) {}
    Vec4 color;               // main colour
    Vec4 secondary{1.0f};     // second colour (a kit's shorts, say)
    Vec4 tertiary{1.0f};      // third colour (a kit's socks, say)
    std::string texturePath;  // optional
};

// A mesh made by code and shared by every renderer that draws it; nobody changes it once made.
class MeshAsset : public Resource {
public:
    MeshAsset(std::string path, std::shared_ptr<Mesh> mesh)
        : Resource(std::move(path)), mesh(std::move(mesh)) {}
    std::shared_ptr<Mesh> mesh;
};

// Every clip made for one rig, added to each body of that rig.
class ClipSet : public Resource {
public:
    ClipSet(std::string path, std::vector<std::shared_ptr<const AnimationClip>> clips)
        : Resource(std::move(path)), clips(std::move(clips)) {}
    std::vector<std::shared_ptr<const AnimationClip>> clips;
};

class Resources {
public:
    explicit Resources(Log& log) : log_(log) {}

    // The cached resource, else the loader's; null (and an error naming the path) when neither.
    template <class T>
    T* Load(std::string_view path) {
        return static_cast<T*>(Obtain(typeid(T), path, nullptr, true));
    }
    // Load without the error: false when the path cannot be supplied (yet). For loading ahead.
    template <class T>
    bool Prefetch(std::string_view path) {
        return Obtain(typeid(T), path, nullptr, false) != nullptr;
    }
    // The resource cached at `path`, else the one `make` makes there now (made once, never null).
    template <class T>
    T& Make(std::string_view path, const std::function<std::unique_ptr<T>()>& make) {
        const Loader maker = [&make](const std::string&) -> std::unique_ptr<Resource> { return make(); };
        return *static_cast<T*>(Obtain(typeid(T), path, &maker, false));
    }
    template <class T>
    T& Add(std::unique_ptr<T> resource) {
        T& ref = *resource;
        const std::string key = resource->path();
        const std::lock_guard lock(mutex_);
        cache_[{std::type_index(typeid(T)), key}] = std::move(resource);
        ++generation_;
        return ref;
    }
    template <class T>
    bool Has(std::string_view path) const {
        const std::lock_guard lock(mutex_);
        return cache_.count({std::type_index(typeid(T)), std::string(path)}) != 0;
    }
    // A loader makes a resource of its type from a path, or returns null when it has none. It may
    // run on the loading thread. Set loaders before anything loads, from the frame thread.
    using Loader = std::function<std::unique_ptr<Resource>(const std::string& path)>;
    template <class T>
    void SetLoader(Loader loader) {
        const std::lock_guard lock(mutex_);
        loaders_[std::type_index(typeid(T))] = std::move(loader);
    }
    // Every cached resource of type T, by path.
    template <class T>
    std::vector<const T*> All() const {
        const std::lock_guard lock(mutex_);
        std::vector<const T*> all;
        for (const auto& [key, resource] : cache_) {
            if (key.first == std::type_index(typeid(T))) all.push_back(static_cast<const T*>(resource.get()));
        }
        return all;
    }
    // Grows whenever a resource is cached: a cheap check that All() has something new.
    std::size_t generation() const {
        const std::lock_guard lock(mutex_);
        return generation_;
    }
    // Every path asked for and not found, once each, in the order first asked.
    const std::vector<std::string>& missing() const { return missing_; }

private:
    using Key = std::pair<std::type_index, std::string>;
    // The cached resource, else made by `maker` (or the type's loader) once for every thread.
    Resource* Obtain(std::type_index type, std::string_view path, const Loader* maker, bool logMissing);

    Log& log_;
    mutable std::mutex mutex_;
    std::condition_variable made_;  // a path being made is done
    std::map<Key, std::unique_ptr<Resource>> cache_;
    std::set<Key> making_;
    std::map<std::type_index, Loader> loaders_;
    std::vector<std::string> missing_;
    std::size_t generation_ = 0;
};

}  // namespace engine
