#include "engine/resources/asset_files.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "engine/resources/resources.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::uint32_t Le32(const unsigned char* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}
std::uint16_t Le16(const unsigned char* b) { return std::uint16_t(b[0] | b[1] << 8); }
std::uint32_t Be32(const unsigned char* b) {
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 |
           std::uint32_t(b[3]);
}

// A PNG's size from its header: the signature, then the IHDR chunk with width and height first.
bool ReadPngSize(const fs::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature, kSignature + 8, head) ||
        std::string_view(reinterpret_cast<char*>(head) + 12, 4) != "IHDR") {
        return false;
    }
    const std::uint32_t w = Be32(head + 16);
    const std::uint32_t h = Be32(head + 20);
    if (w == 0 || h == 0 || w > 1u << 24 || h > 1u << 24) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

fs::path TextureFile(const fs::path& assetRoot, std::string_view path) {
    return assetRoot / "textures" / (std::string(path) + ".png");
}

fs::path AudioFile(const fs::path& assetRoot, std::string_view path) {
    return assetRoot / "audio" / (std::string(path) + ".wav");
}

fs::path FindFontFile() {
    // Debian's fonts-dejavu-core puts them here.
    const std::array<fs::path, 2> candidates = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                                "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const fs::path& file : candidates) {
        if (IsFile(file)) return file;
    }
    return {};
}

std::optional<WavInfo> ReadWavInfo(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::uint64_t fileSize = std::uint64_t(in.tellg());
    in.seekg(0);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff)) return std::nullopt;
    if (std::string_view(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE") {
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    std::uint64_t at = sizeof riff;
    // Walk the chunks; other chunks (lists, cues) are skipped. Chunks are padded to even sizes.
    while (at + 8 <= fileSize) {
        unsigned char head[8];
        in.seekg(std::streamoff(at));
        if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
        const std::string_view id(reinterpret_cast<char*>(head), 4);
        const std::uint64_t size = Le32(head + 4);
        const std::uint64_t body = at + 8;
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return std::nullopt;
            info.format = Le16(fmt);
            info.channels = Le16(fmt + 2);
            info.sampleRate = int(Le32(fmt + 4));
            info.bitsPerSample = Le16(fmt + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            info.dataOffset = body;
            // A writer that streamed the file may leave the size too large: trust the file.
            info.dataBytes = std::min(size, fileSize - body);
            const bool pcm = info.format == 1 || info.format == 3 || info.format == 0xFFFE;
            if (!pcm || info.channels <= 0 || info.sampleRate <= 0 || info.bitsPerSample < 8 ||
                info.bitsPerSample % 8 != 0) {
                return std::nullopt;
            }
            return info;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

void InstallAssetLoaders(Resources& resources, const fs::path& assetRoot) {
    resources.SetLoader<Texture>([assetRoot](const std::string& path) -> std::unique_ptr<Resource> {
        int width = 0;
        int height = 0;
        const fs::path file = TextureFile(assetRoot, path);
        if (!IsFile(file) || !ReadPngSize(file, width, height)) return nullptr;
        return std::make_unique<Texture>(path, width, height);
    });
    resources.SetLoader<AudioClip>([assetRoot](const std::string& path) -> std::unique_ptr<Resource> {
        const std::optional<WavInfo> info = ReadWavInfo(AudioFile(assetRoot, path));
        if (!info) return nullptr;
        return std::make_unique<AudioClip>(path, info->seconds());
    });
    resources.SetLoader<Font>([](const std::string& path) -> std::unique_ptr<Resource> {
        const fs::path file = FindFontFile();
        if (file.empty()) return nullptr;
        auto font = std::make_unique<Font>(path);
        font->filePath = file.string();
        return font;
    });
}

fs::path FindAssetRoot(const char* argv0) {
    if (const char* fromEnv = std::getenv("TOUCHLINE_ASSETS"); fromEnv != nullptr && *fromEnv != '\0') {
        return fromEnv;
    }
    if (argv0 != nullptr && *argv0 != '\0') {
        std::error_code ec;
        const fs::path exeDir = fs::absolute(argv0, ec).parent_path();
        if (!ec) {
            for (const fs::path& candidate : {exeDir / "assets", exeDir / ".." / "assets"}) {
                if (IsDirectory(candidate)) return candidate.lexically_normal();
            }
        }
    }
#ifdef TOUCHLINE_BUILD_ASSET_DIR
    if (IsDirectory(TOUCHLINE_BUILD_ASSET_DIR)) return TOUCHLINE_BUILD_ASSET_DIR;
#endif
    return {};
}

}  // namespace engine
