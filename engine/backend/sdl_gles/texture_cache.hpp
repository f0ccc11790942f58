#pragma once
// GUI textures uploaded on first use and kept by path: the texture's own decoded pixels when its
// loader gave it some, else read from <assetRoot>/textures/<path>.png. Pixels are stored with
// premultiplied alpha, so linear filtering and mipmaps blend edges cleanly.
#include <map>
#include <string>

#include <GLES3/gl3.h>

namespace engine {

class Log;
class Resources;
class Texture;

// A texture loader that decodes the picture as it reads it, so a background load does the
// decoding on its worker and drawing only uploads. Replaces the size-only loader.
void InstallDecodingTextureLoader(Resources& resources, const std::string& assetRoot);

class TextureCache {
public:
    TextureCache(std::string assetRoot, Log& log);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // 0 when the file cannot be read (reported once).
    GLuint Get(const Texture& texture);
    // One opaque white pixel, for solid rects.
    GLuint white() const { return white_; }

private:
    std::string assetRoot_;
    Log& log_;
    std::map<std::string, GLuint> textures_;
    GLuint white_ = 0;
};

}  // namespace engine
