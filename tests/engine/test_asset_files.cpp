// The generated asset folder and the loaders that read it: every path of the manifest is there
// at its size, the sounds are audible and clean, and the loaders report sizes, lengths and
// missing paths as the game expects.
#include <gtest/gtest.h>
// The test decodes the pictures itself, with a private copy of the decoder (whose code trips
// GCC's flow analysis in optimised builds).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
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

TEST(AssetFiles, EveryPictureIsAPngOfItsListedSizeWithSomethingOnIt) {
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

TEST(AssetFiles, EverySoundIsAudibleUnclippedMono16BitAt44k) {
    for (const AssetEntry& e : kAssets) {
        if (e.kind != AssetKind::Audio) continue;
        SCOPED_TRACE(std::string(e.path));
        const fs::path file = AudioFile(kBuiltAssets, e.path);
        const std::optional<WavInfo> info = ReadWavInfo(file);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->format, 1);
        EXPECT_EQ(info->channels, 1);
        EXPECT_EQ(info->bitsPerSample, 16);
        EXPECT_EQ(info->sampleRate, assetgen::kSampleRate);
        EXPECT_NEAR(info->seconds(), e.seconds, 1.0f / assetgen::kSampleRate);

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
TEST(AssetFiles, MinimapHasThePitchAspectAndItsLinesWhereTheMarkersMapThem) {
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

struct AssetLoaders : ::testing::Test {
    AssetLoaders() {
        log.KeepRecent(64);
        InstallAssetLoaders(resources, kBuiltAssets);
    }
    Log log;
    Resources resources{log};
};

TEST_F(AssetLoaders, LoadersGiveEveryListedSizeAndLength) {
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

TEST_F(AssetLoaders, MissingPathGivesNullAndAnErrorNamingIt) {
    struct Case {
        const char* name;
        bool texture;
        const char* path;
    };
    const Case cases[] = {
        {"unknown texture", true, "no_such_picture"},
        {"unknown sound", false, "No_Such_Sound"},
        {"a sound's path asked as a texture", true, "Whistle_Long"},
        {"a texture's path asked as a sound", false, "score"},
        {"case matters", true, "Score"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Resource* got = c.texture ? static_cast<Resource*>(resources.Load<Texture>(c.path))
                                        : static_cast<Resource*>(resources.Load<AudioClip>(c.path));
        EXPECT_EQ(got, nullptr);
        EXPECT_TRUE(log.Contains(c.path));
    }
}

TEST_F(AssetLoaders, AnyFontPathMapsToADejaVuTrueTypeFile) {
    for (const char* path : {"font", "Fonts/menu"}) {
        SCOPED_TRACE(path);
        const Font* font = resources.Load<Font>(path);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(fs::path(font->filePath).extension(), ".ttf");
        EXPECT_NE(font->filePath.find("DejaVuSans"), std::string::npos);
        EXPECT_TRUE(fs::is_regular_file(font->filePath));
    }
}

// A scratch folder and a clean TOUCHLINE_ASSETS for each test.
struct AssetFilesOnDisk : ::testing::Test {
    AssetFilesOnDisk() {
        const char* name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root = fs::temp_directory_path() / ("touchline_assets_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(root);
        fs::create_directories(root);
        if (const char* env = std::getenv("TOUCHLINE_ASSETS")) savedEnv = env;
        unsetenv("TOUCHLINE_ASSETS");
    }
    ~AssetFilesOnDisk() override {
        fs::remove_all(root);
        if (savedEnv) {
            setenv("TOUCHLINE_ASSETS", savedEnv->c_str(), 1);
        } else {
            unsetenv("TOUCHLINE_ASSETS");
        }
    }
    fs::path root;
    std::optional<std::string> savedEnv;
};

TEST_F(AssetFilesOnDisk, FindAssetRootLooksInOrder) {
    struct Case {
        const char* name;
        const char* env;                // relative to root, or null
        std::vector<const char*> dirs;  // folders to create under root
        const char* exe;                // argv0 relative to root, or null
        const char* expected;           // relative to root; null means the build tree's folder
    };
    const Case cases[] = {
        {"the environment wins", "custom", {"bin/assets"}, "bin/game", "custom"},
        {"beside the executable", nullptr, {"bin/assets", "assets"}, "bin/game", "bin/assets"},
        {"one folder up", nullptr, {"bin", "assets"}, "bin/game", "assets"},
        {"the build tree last", nullptr, {"bin"}, "bin/game", nullptr},
        {"no argv0", nullptr, {}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = root / c.name;
        for (const char* d : c.dirs) fs::create_directories(dir / d);
        if (c.env) {
            setenv("TOUCHLINE_ASSETS", (dir / c.env).string().c_str(), 1);
        } else {
            unsetenv("TOUCHLINE_ASSETS");
        }
        const std::string exe = c.exe ? (dir / c.exe).string() : std::string();
        const fs::path found = FindAssetRoot(c.exe ? exe.c_str() : nullptr);
        const fs::path expected = c.expected ? dir / c.expected : kBuiltAssets;
        EXPECT_EQ(fs::weakly_canonical(found), fs::weakly_canonical(expected));
    }
}

void WriteBytes(const fs::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void Put(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}
void Tag(std::vector<unsigned char>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

void FormatChunk(std::vector<unsigned char>& out, int channels, int rate) {
    Tag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, std::uint32_t(channels), 2);
    Put(out, std::uint32_t(rate), 4);
    Put(out, std::uint32_t(rate * channels * 2), 4);
    Put(out, std::uint32_t(channels * 2), 2);
    Put(out, 16, 2);
}

void DataChunk(std::vector<unsigned char>& out, std::uint32_t bytes) {
    Tag(out, "data");
    Put(out, bytes, 4);
    out.insert(out.end(), bytes, 0);
}

std::vector<unsigned char> Riff(const std::vector<unsigned char>& chunks) {
    std::vector<unsigned char> out;
    Tag(out, "RIFF");
    Put(out, std::uint32_t(4 + chunks.size()), 4);
    Tag(out, "WAVE");
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

TEST_F(AssetFilesOnDisk, WavHeaderReaderFindsTheDataWhereverItIs) {
    std::vector<unsigned char> plain;
    FormatChunk(plain, 2, 44100);
    DataChunk(plain, 22050 * 4);  // half a second of 16-bit stereo

    std::vector<unsigned char> withList;
    FormatChunk(withList, 1, 22050);
    Tag(withList, "LIST");
    Put(withList, 5, 4);
    withList.insert(withList.end(), {'I', 'N', 'F', 'O', 'x', 0});  // odd size, one pad byte
    DataChunk(withList, 22050 * 2);                                 // one second of 16-bit mono

    std::vector<unsigned char> dataFirst;
    DataChunk(dataFirst, 100);
    FormatChunk(dataFirst, 1, 44100);

    std::vector<unsigned char> notWave = Riff(plain);
    std::copy_n("AVI ", 4, notWave.begin() + 8);
    const std::vector<unsigned char> whole = Riff(plain);
    const std::vector<unsigned char> cutShort(whole.begin(), whole.begin() + 20);

    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        std::optional<float> seconds;
    };
    const Case cases[] = {
        {"plain", Riff(plain), 0.5f},
        {"a list chunk before the data", Riff(withList), 1.0f},
        {"data before its format", Riff(dataFirst), std::nullopt},
        {"not a wave", notWave, std::nullopt},
        {"cut short", cutShort, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = root / "clip.wav";
        WriteBytes(file, c.bytes);
        const std::optional<WavInfo> info = ReadWavInfo(file);
        ASSERT_EQ(info.has_value(), c.seconds.has_value());
        if (info) {
            EXPECT_NEAR(info->seconds(), *c.seconds, 1e-6f);
        }
    }
    EXPECT_FALSE(ReadWavInfo(root / "absent.wav").has_value());
}

}  // namespace
