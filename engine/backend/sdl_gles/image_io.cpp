#include "engine/backend/sdl_gles/image_io.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

// stb's code trips GCC's flow analysis in optimised builds; it is not ours to change. Clang has
// no such warning (and warns of a group it does not know).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace engine {
namespace fs = std::filesystem;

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
    // A file is written beside its place and renamed over it once whole, so a disk that fills
    // leaves the old picture, never a cut one; a device such as /dev/full is written as it is.
    std::error_code ec;
    const bool inPlace = fs::exists(path, ec) && !fs::is_regular_file(path, ec);
    const std::string written = inPlace ? path : path + ".part";
    std::string error;
    std::FILE* file = std::fopen(written.c_str(), "wb");
    if (file == nullptr) {
        error = std::strerror(errno);
    } else {
        const bool whole =
            std::fwrite(png, 1, static_cast<std::size_t>(length), file) == static_cast<std::size_t>(length) &&
            std::fflush(file) == 0;
        if (!whole) error = std::strerror(errno);
        if (std::fclose(file) != 0 && error.empty()) error = std::strerror(errno);
        if (!inPlace && error.empty()) {
            fs::rename(written, path, ec);
            if (ec) error = ec.message();
        }
        if (!inPlace && !error.empty()) fs::remove(written, ec);
    }
    STBIW_FREE(png);
    return error;
}

}  // namespace engine
