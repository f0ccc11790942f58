// The generated asset folder against the generator's manifest: every path it lists is there at
// its size, the sounds are audible and clean, the minimap's lines sit where the markers map the
// pitch, and the engine's loaders read each entry at its listed size or length.
#include <gtest/gtest.h>
// The test decodes the pictures itself, with a private copy of the decoder (whose code trips
// GCC's flow analysis in optimised builds; clang has no such warning).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/assetgen/manifest.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"

using namespace engine;
namespace fs = std::filesystem;
using assetgen::AssetEntry;
using assetgen::AssetKind;
using assetgen::kAssets;

namespace {

const fs::path kBuiltAssets = TOUCHLINE_BUILD_ASSET_DIR;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* at(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

std::optional<Image> LoadImage(const fs::path& file) {
    Image image;
    int channels = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &image.width, &image.height, &channels, 4);
    if (data == nullptr) return std::nullopt;
    image.rgba.assign(data, data + std::size_t(image.width) * image.height * 4);
    stbi_image_free(data);
    return image;
}

std::vector<float> LoadSamples(const fs::path& file, const WavInfo& info) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(std::streamoff(info.dataOffset));
    std::vector<std::int16_t> raw(info.dataBytes / 2);
    in.read(reinterpret_cast<char*>(raw.data()), std::streamsize(raw.size() * 2));
    std::vector<float> samples;
    for (std::int16_t s : raw) samples.push_back(float(s) / 32768.0f);
    return samples;
}

TEST(GeneratedAssets, EveryPictureIsAPngOfItsListedSizeWithSomethingOnIt) {
    for (const AssetEntry& e : kAssets) {
        if (e.kind != AssetKind::Texture) continue;
        SCOPED_TRACE(std::string(e.path));
        const std::optional<Image> image = LoadImage(TextureFile(kBuiltAssets, e.path));
        ASSERT_TRUE(image.has_value()) << stbi_failure_reason();
        EXPECT_EQ(image->width, e.width);
        EXPECT_EQ(image->height, e.height);
        // Not blank: some pixel is visible and the picture is not one flat colour.
        int mostAlpha = 0;
        bool varies = false;
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                mostAlpha = std::max(mostAlpha, int(image->at(x, y)[3]));
                varies = varies || !std::equal(image->at(x, y), image->at(x, y) + 4, image->at(0, 0));
            }
        }
        EXPECT_GT(mostAlpha, 128);
        EXPECT_TRUE(varies);
    }
}

TEST(GeneratedAssets, EverySoundIsAudibleUnclippedMono16BitAtItsRate) {
    for (const AssetEntry& e : kAssets) {
        if (e.kind != AssetKind::Audio) continue;
        SCOPED_TRACE(std::string(e.path));
        const fs::path file = AudioFile(kBuiltAssets, e.path);
        const std::optional<WavInfo> info = ReadWavInfo(file);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->format, 1);
        EXPECT_EQ(info->channels, 1);
        EXPECT_EQ(info->bitsPerSample, 16);
        EXPECT_EQ(info->sampleRate, e.sampleRate);
        EXPECT_NEAR(info->seconds(), e.seconds, 1.0f / float(e.sampleRate));

        const std::vector<float> samples = LoadSamples(file, *info);
        ASSERT_EQ(samples.size(), info->frames());
        double energy = 0.0;
        std::size_t atFullScale = 0;
        for (float s : samples) {
            energy += double(s) * s;
            if (std::abs(s) > 0.999f) ++atFullScale;
        }
        EXPECT_GT(std::sqrt(energy / double(samples.size())), 0.02);
        EXPECT_LT(double(atFullScale) / double(samples.size()), 0.001);
        // Starting or stopping away from zero pops in the speaker.
        EXPECT_LT(std::abs(samples.front()), 0.05f);
        EXPECT_LT(std::abs(samples.back()), 0.05f);
    }
}

// The minimap is placed by z -54..55 across and x -37..37 down: its lines must sit there.
TEST(GeneratedAssets, MinimapHasThePitchAspectAndItsLinesWhereTheMarkersMapThem) {
    const std::optional<Image> map = LoadImage(TextureFile(kBuiltAssets, "map"));
    ASSERT_TRUE(map.has_value());
    EXPECT_NEAR(float(map->width) / float(map->height), 109.0f / 74.0f, 0.01f);
    const auto pixelOf = [&](float x, float z) {
        return std::pair{int((z + 54.0f) / 109.0f * float(map->width)),
                         int((x + 37.0f) / 74.0f * float(map->height))};
    };
    // Brightest of the pixels on either side of the point, so a line between two pixels counts.
    const auto whiteness = [&](float x, float z) {
        const auto [u, v] = pixelOf(x, z);
        int best = 0;
        for (int du = -1; du <= 0; ++du) {
            const unsigned char* p = map->at(u + du, v);
            best = std::max(best, int(std::min({p[0], p[1], p[2]})));
        }
        return best;
    };
    struct Point {
        const char* name;
        float x;
        float z;
        bool line;
    };
    const Point points[] = {
        {"halfway line", -20.0f, 0.0f, true},
        {"home goal line", 25.0f, -52.5f, true},
        {"away goal line", -25.0f, 52.5f, true},
        {"centre circle", 0.0f, 9.15f, true},
        {"grass in the home half", -20.0f, -25.0f, false},
        {"grass in the away half", 20.0f, 30.0f, false},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.name);
        if (p.line) {
            EXPECT_GT(whiteness(p.x, p.z), 170);
        } else {
            const auto [u, v] = pixelOf(p.x, p.z);
            const unsigned char* px = map->at(u, v);
            EXPECT_GT(int(px[1]), int(px[0]) + 40) << "not grass green";
        }
    }
}

TEST(GeneratedAssets, TheEngineLoadersGiveEveryListedSizeAndLength) {
    Log log;
    log.KeepRecent(64);
    Resources resources{log};
    InstallAssetLoaders(resources, kBuiltAssets);
    for (const AssetEntry& e : kAssets) {
        SCOPED_TRACE(std::string(e.path));
        if (e.kind == AssetKind::Texture) {
            const Texture* texture = resources.Load<Texture>(e.path);
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->width(), e.width);
            EXPECT_EQ(texture->height(), e.height);
        } else {
            const AudioClip* clip = resources.Load<AudioClip>(e.path);
            ASSERT_NE(clip, nullptr);
            EXPECT_NEAR(clip->length(), e.seconds, 1e-4f);
        }
    }
    EXPECT_EQ(log.errorCount(), 0u);
}

}  // namespace
