// The SDL2_mixer device and the asset file loaders, with SDL's dummy audio driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/no_sound_notice.hpp"
#include "engine/backend/sdl_gles/audio_device.hpp"
#include "engine/backend/sdl_gles/image_io.hpp"
#include "engine/backend/sdl_gles/window_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"

namespace engine {
namespace {

void Put(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A 16-bit mono PCM WAV of a quiet tone.
void WriteWav(const std::filesystem::path& file, float seconds, int rate) {
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    Put(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<std::uint32_t>(rate), 4);
    Put(out, static_cast<std::uint32_t>(rate) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out << "data";
    Put(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto s = static_cast<std::int16_t>(3000.0 * std::sin(i * 0.05));
        Put(out, static_cast<std::uint16_t>(s), 2);
    }
}

// Chooses SDL's audio driver while it lives.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        const char* previous = std::getenv("SDL_AUDIODRIVER");
        if (previous != nullptr) saved_ = previous;
        hadOne_ = previous != nullptr;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (hadOne_) {
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::string saved_;
    bool hadOne_ = false;
};

class AssetDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("touchline_audio_" + std::to_string(getpid()) + "_" + info->name());
        std::filesystem::create_directories(root_);
        log_.KeepRecent(20);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path root_;
    Log log_;
};

TEST_F(AssetDirTest, ClipsPlayFromTheirWavAndAMissingOneIsReportedOnce) {
    WriteWav(root_ / "audio" / "sfx" / "kick.wav", 1.0f, MixerAudioDevice::kFrequency);
    MixerAudioDevice device(root_.string(), log_);
    ASSERT_TRUE(device.isOpen()) << "the dummy driver opens";
    EXPECT_EQ(device.playingCount(), 0);

    device.Play(AudioClip("sfx/kick", 1.0f), 0.8f, false);
    EXPECT_EQ(device.playingCount(), 1);
    device.Play(AudioClip("sfx/kick", 1.0f), 0.8f, true);
    EXPECT_EQ(device.playingCount(), 2) << "a second sound takes another channel";
    EXPECT_EQ(log_.errorCount(), 0u);

    device.Play(AudioClip("sfx/whistle", 1.0f), 1.0f, false);
    device.Play(AudioClip("sfx/whistle", 1.0f), 1.0f, false);
    EXPECT_EQ(device.playingCount(), 2);
    EXPECT_EQ(log_.errorCount(), 1u);
    EXPECT_TRUE(log_.Contains("sfx/whistle.wav"));
}

TEST_F(AssetDirTest, APreparedClipIsDecodedBeforeItsFirstPlay) {
    const std::filesystem::path file = root_ / "audio" / "cheer.wav";
    WriteWav(file, 1.0f, MixerAudioDevice::kFrequency);
    MixerAudioDevice device(root_.string(), log_);
    ASSERT_TRUE(device.isOpen());
    device.Prepare(AudioClip("cheer", 1.0f));
    std::filesystem::remove(file);
    EXPECT_GE(device.Play(AudioClip("cheer", 1.0f), 1.0f, false), 0) << "played from what was decoded";
    EXPECT_EQ(log_.errorCount(), 0u);
}

TEST_F(AssetDirTest, TheMasterVolumeScalesEveryChannelAndAVoiceKeepsItsOwnShare) {
    WriteWav(root_ / "audio" / "crowd.wav", 2.0f, MixerAudioDevice::kFrequency);
    MixerAudioDevice device(root_.string(), log_);
    ASSERT_TRUE(device.isOpen());
    const int voice = device.Play(AudioClip("crowd", 2.0f), 0.5f, true);
    ASSERT_GE(voice, 0);
    EXPECT_EQ(Mix_Volume(voice, -1), MIX_MAX_VOLUME / 2);
    device.SetMasterVolume(0.5f);
    EXPECT_EQ(Mix_Volume(voice, -1), MIX_MAX_VOLUME / 4);
    device.SetVoiceVolume(voice, 1.0f);
    EXPECT_EQ(Mix_Volume(voice, -1), MIX_MAX_VOLUME / 2);
    device.SetMasterVolume(0.0f);
    EXPECT_EQ(Mix_Volume(voice, -1), 0) << "muted";
    EXPECT_EQ(device.Play(AudioClip("missing", 1.0f), 1.0f, false), -1);
}

TEST_F(AssetDirTest, ManySoundsAtOnceGrowTheChannelsUpToACap) {
    WriteWav(root_ / "audio" / "crowd.wav", 2.0f, MixerAudioDevice::kFrequency);
    MixerAudioDevice device(root_.string(), log_);
    ASSERT_TRUE(device.isOpen());
    for (int i = 0; i < MixerAudioDevice::kMaxChannels + 5; ++i)
        device.Play(AudioClip("crowd", 2.0f), 1.0f, true);
    EXPECT_EQ(device.playingCount(), MixerAudioDevice::kMaxChannels);
}

TEST_F(AssetDirTest, WithoutASoundDeviceTheGameStaysSilent) {
    {
        const AudioDriver none("no-such-driver");
        MixerAudioDevice device(root_.string(), log_);
        EXPECT_FALSE(device.isOpen());
        device.Play(AudioClip("sfx/kick", 1.0f), 1.0f, false);
        EXPECT_EQ(device.playingCount(), 0);
    }
    EXPECT_EQ(log_.errorCount(), 1u);
    EXPECT_TRUE(log_.Contains("sound is off"));
}

// ALSA printed eight lines of its own to the terminal on a machine without a sound card; what it
// has to say goes to the game's log. On a machine with a card the device simply opens.
TEST_F(AssetDirTest, ALSAWithoutASoundCardLeavesTheTerminalQuiet) {
    testing::internal::CaptureStderr();
    bool opened = false;
    {
        const AudioDriver alsa("alsa");
        MixerAudioDevice device(root_.string(), log_);
        opened = device.isOpen();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    if (!opened) {
        EXPECT_TRUE(log_.Contains("sound is off"));
    }
}

// A shown window that stays silent says so once, for a few seconds; a hidden one (screenshots,
// tests) never does.
TEST_F(AssetDirTest, AWindowWithoutSoundSaysSoOnce) {
    const AudioDriver none("no-such-driver");
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        World world;
        WindowOptions options = WindowOptions::Hidden(320, 180, root_.string());
        options.hidden = hidden;
        WindowBackend backend(world, options);
        const auto shown = [&world] {
            return world.gui().drawList().FindText(NoSoundNotice::kText) != nullptr;
        };
        backend.PumpEvents();
        backend.Frame(1.0f / 60.0f);
        EXPECT_EQ(shown(), !hidden);
        for (float t = 0.0f; t < NoSoundNotice::kSeconds; t += 0.5f) backend.Frame(0.5f);
        backend.Frame(1.0f / 60.0f);
        EXPECT_FALSE(shown());
    }
}

TEST_F(AssetDirTest, LoadersTakeSizesAndLengthsFromTheFiles) {
    WriteWav(root_ / "audio" / "goal.wav", 1.5f, 22050);
    RgbaImage image{6, 3, std::vector<unsigned char>(6 * 3 * 4, 200)};
    std::filesystem::create_directories(root_ / "textures" / "hud");
    ASSERT_EQ("", SavePng((root_ / "textures" / "hud" / "bar.png").string(), image));

    Resources resources(log_);
    InstallAssetLoaders(resources, root_);
    const Texture* texture = resources.Load<Texture>("hud/bar");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 6);
    EXPECT_EQ(texture->height(), 3);
    const AudioClip* clip = resources.Load<AudioClip>("goal");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 1.5f, 1e-3f);
    EXPECT_EQ(resources.Load<Texture>("hud/none"), nullptr);
    EXPECT_EQ(resources.Load<AudioClip>("none"), nullptr);
}

}  // namespace
}  // namespace engine
