#pragma once
// Resources from files: the generated asset folder (textures/<path>.png and audio/<path>.wav
// under one root) and the system's DejaVu font for any font path. Only what the game logic needs
// is read here, a texture's size and a clip's length; the window backend reads pixels and
// samples itself, from the same files (TextureFile, AudioFile).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class Resources;

// Texture, AudioClip and Font loaders. A path with no file gives null, and Resources logs it.
void InstallAssetLoaders(Resources& resources, const std::filesystem::path& assetRoot);

// Where the generated assets are: $TOUCHLINE_ASSETS if set, else the first folder that exists of
// <exe dir>/assets, <exe dir>/../assets and the build tree's assets folder. Empty when none is
// found. `argv0` may be null.
std::filesystem::path FindAssetRoot(const char* argv0);

std::filesystem::path TextureFile(const std::filesystem::path& assetRoot, std::string_view path);
std::filesystem::path AudioFile(const std::filesystem::path& assetRoot, std::string_view path);

// DejaVu Sans Bold, else DejaVu Sans, from Debian's fonts-dejavu-core. Empty when neither is there.
std::filesystem::path FindFontFile();

// The layout of a PCM WAV file, from its header.
struct WavInfo {
    int format = 0;  // 1 integer PCM, 3 float
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint64_t dataOffset = 0;  // bytes from the start of the file
    std::uint64_t dataBytes = 0;
    std::uint64_t frames() const { return dataBytes / (std::uint64_t(channels) * (bitsPerSample / 8)); }
    float seconds() const { return float(double(frames()) / sampleRate); }
};

// Null when the file is missing or not a WAV this game can play.
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file);

}  // namespace engine
