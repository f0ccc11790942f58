#include "engine/backend/sdl_gles/image_io.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

// stb's code trips GCC's flow analysis in optimised builds; it is not ours to change. (Clang, the
// web build's compiler, has no such warning and would warn about the name.)
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

std::optional<RgbaImage> LoadPng(const std::string& path) {
    RgbaImage image;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (data == nullptr) return std::nullopt;
    image.pixels.assign(data, data + static_cast<std::size_t>(image.width) * image.height * 4);
    stbi_image_free(data);
    return image;
}

std::string SavePng(const std::string& path, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0) return "the picture is empty";
    int length = 0;
    unsigned char* png =
        stbi_write_png_to_mem(image.pixels.data(), image.width * 4, image.width, image.height, 4, &length);
    if (png == nullptr) return "cannot encode the picture";
    // stb's own file writer ignores write and close errors: a full disk would pass for success.
    std::string error;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = std::strerror(errno);
    } else {
        const bool written =
            std::fwrite(png, 1, static_cast<std::size_t>(length), file) == static_cast<std::size_t>(length) &&
            std::fflush(file) == 0;
        if (!written) error = std::strerror(errno);
        if (std::fclose(file) != 0 && error.empty()) error = std::strerror(errno);
    }
    STBIW_FREE(png);
    return error;
}

}  // namespace engine
