// The asset loaders and the files they read: missing paths are reported, fonts are found, the
// asset folder is looked for in order, and WAV headers are read wherever their data starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const fs::path kBuiltAssets = TOUCHLINE_BUILD_ASSET_DIR;

struct AssetLoaders : ::testing::Test {
    AssetLoaders() {
        log.KeepRecent(64);
        InstallAssetLoaders(resources, kBuiltAssets);
    }
    Log log;
    Resources resources{log};
};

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