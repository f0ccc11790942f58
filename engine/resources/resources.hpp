#pragma once
// Assets by the path the game names them with ("score", "Materials/deguo"). A resource is added
// by the content that makes it, or made on first use by a loader for its type (the window
// backend loads image and sound files this way). A path nobody supplies is logged as an error
// naming it, and the caller gets null.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/math.hpp"

namespace engine {

class Log;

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
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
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

class Resources {
public:
    explicit Resources(Log& log) : log_(log) {}

    template <class T>
    T* Load(std::string_view path) {
        return static_cast<T*>(LoadAs(typeid(T), path));
    }
    template <class T>
    T& Add(std::unique_ptr<T> resource) {
        T& ref = *resource;
        const std::string key = resource->path();
        cache_[{std::type_index(typeid(T)), key}] = std::move(resource);
        return ref;
    }
    template <class T>
    bool Has(std::string_view path) const {
        return cache_.count({std::type_index(typeid(T)), std::string(path)}) != 0;
    }
    // A loader makes a resource of its type from a path, or returns null when it has none.
    using Loader = std::function<std::unique_ptr<Resource>(const std::string& path)>;
    template <class T>
    void SetLoader(Loader loader) {
        loaders_[std::type_index(typeid(T))] = std::move(loader);
    }

private:
    Resource* LoadAs(std::type_index type, std::string_view path);

    Log& log_;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Resource>> cache_;
    std::map<std::type_index, Loader> loaders_;
};

}  // namespace engine
