#pragma once
// PNG files in and out, as 8-bit RGBA rows from the top. The only place that includes stb's
// image code, compiled privately here so other parts of the game can use stb too.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // width * height * 4, top row first
};

std::optional<RgbaImage> LoadPng(const std::string& path);
// Writes `image` to `path`; returns empty when every byte reached the file and it closed, else why
// not (the system's message: "No space left on device", "Is a directory").
std::string SavePng(const std::string& path, const RgbaImage& image);

}  // namespace engine
