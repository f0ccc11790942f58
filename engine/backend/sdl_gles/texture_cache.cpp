#include "engine/backend/sdl_gles/texture_cache.hpp"

#include "engine/resources/asset_files.hpp"
#include "engine/backend/sdl_gles/image_io.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"

namespace engine {
namespace {

GLuint Upload(const RgbaImage& image, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

void Premultiply(RgbaImage& image) {
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const unsigned a = image.pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            image.pixels[i + c] = static_cast<unsigned char>((image.pixels[i + c] * a + 127) / 255);
        }
    }
}

}  // namespace

TextureCache::TextureCache(std::string assetRoot, Log& log) : assetRoot_(std::move(assetRoot)), log_(log) {
    white_ = Upload({1, 1, {255, 255, 255, 255}}, false);
}

TextureCache::~TextureCache() {
    for (auto& [path, id] : textures_) glDeleteTextures(1, &id);
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const Texture& texture) {
    if (auto it = textures_.find(texture.path()); it != textures_.end()) return it->second;
    const std::string file = TextureFile(assetRoot_, texture.path()).string();
    GLuint id = 0;
    if (std::optional<RgbaImage> image = LoadPng(file)) {
        Premultiply(*image);
        id = Upload(*image, true);
    } else {
        log_.Error("cannot read texture \"" + file + "\"");
    }
    textures_[texture.path()] = id;
    return id;
}

}  // namespace engine
