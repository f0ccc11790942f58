#include "engine/backend/sdl_gles/texture_cache.hpp"

#include "engine/backend/sdl_gles/image_io.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"

namespace engine {
namespace {

GLuint Upload(int width, int height, const unsigned char* pixels, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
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

std::optional<RgbaImage> ReadPremultiplied(const std::string& file) {
    std::optional<RgbaImage> image = LoadPng(file);
    if (image) Premultiply(*image);
    return image;
}

}  // namespace

void InstallDecodingTextureLoader(Resources& resources, const std::string& assetRoot) {
    resources.SetLoader<Texture>([assetRoot](const std::string& path) -> std::unique_ptr<Resource> {
        std::optional<RgbaImage> image = ReadPremultiplied(TextureFile(assetRoot, path).string());
        if (!image) return nullptr;
        return std::make_unique<Texture>(path, image->width, image->height, std::move(image->pixels));
    });
}

TextureCache::TextureCache(std::string assetRoot, Log& log) : assetRoot_(std::move(assetRoot)), log_(log) {
    constexpr unsigned char kWhite[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, kWhite, false);
}

TextureCache::~TextureCache() {
    for (auto& [path, id] : textures_) glDeleteTextures(1, &id);
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const Texture& texture) {
    if (auto it = textures_.find(texture.path()); it != textures_.end()) return it->second;
    const std::string file = TextureFile(assetRoot_, texture.path()).string();
    GLuint id = 0;
    const std::size_t bytes = static_cast<std::size_t>(texture.width()) * texture.height() * 4;
    if (!texture.pixels().empty() && texture.pixels().size() == bytes) {
        id = Upload(texture.width(), texture.height(), texture.pixels().data(), true);
    } else if (std::optional<RgbaImage> image = ReadPremultiplied(file)) {
        id = Upload(image->width, image->height, image->pixels.data(), true);
    } else {
        log_.Error("cannot read texture \"" + file + "\"");
    }
    textures_[texture.path()] = id;
    return id;
}

}  // namespace engine
