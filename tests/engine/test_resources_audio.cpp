// Resources by path and sounds played through the recording device.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"

using namespace engine;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() { log.KeepRecent(16); }

    Log log;
    Resources resources{log};
};

TEST_F(ResourcesTest, AMissingPathIsAnErrorThatNamesItAndGivesNull) {
    for (const char* path : {"score", "Materials/deguo"}) {
        SCOPED_TRACE(path);
        const std::size_t errors = log.errorCount();
        EXPECT_EQ(resources.Load<Texture>(path), nullptr);
        EXPECT_EQ(log.errorCount(), errors + 1);
        EXPECT_TRUE(log.Contains(std::string("\"") + path + "\""));
    }
}

TEST_F(ResourcesTest, AnAddedResourceLoadsByItsPathAndType) {
    Texture& score = resources.Add(std::make_unique<Texture>("score", 64, 32));
    EXPECT_EQ(resources.Load<Texture>("score"), &score);
    EXPECT_TRUE(resources.Has<Texture>("score"));
    EXPECT_FALSE(resources.Has<AudioClip>("score"));
    EXPECT_EQ(resources.Load<AudioClip>("score"), nullptr) << "a sound of that name is another resource";
    EXPECT_EQ(log.errorCount(), 1u);
}

TEST_F(ResourcesTest, AllListsOneTypeAndTheGenerationGrowsWithEachNewOne) {
    const std::size_t empty = resources.generation();
    resources.Add(std::make_unique<Texture>("score", 64, 32));
    resources.Add(std::make_unique<AudioClip>("score", 1.0f));
    resources.SetLoader<Texture>(
        [](const std::string& path) { return std::make_unique<Texture>(path, 8, 8); });
    resources.Load<Texture>("map");
    const std::size_t three = resources.generation();
    EXPECT_EQ(three, empty + 3);
    resources.Load<Texture>("map");  // cached: nothing new
    EXPECT_EQ(resources.generation(), three);
    std::vector<std::string> paths;
    for (const Texture* t : resources.All<Texture>()) paths.push_back(t->path());
    EXPECT_EQ(paths, (std::vector<std::string>{"map", "score"}));
}

TEST_F(ResourcesTest, ALoaderMakesEachPathOnceAndWhatItLacksIsAnError) {
    std::vector<std::string> asked;
    resources.SetLoader<AudioClip>([&](const std::string& path) -> std::unique_ptr<Resource> {
        asked.push_back(path);
        if (path != "Sounds/whistle") return nullptr;
        return std::make_unique<AudioClip>(path, 1.5f);
    });
    AudioClip* whistle = resources.Load<AudioClip>("Sounds/whistle");
    ASSERT_NE(whistle, nullptr);
    EXPECT_EQ(whistle->length(), 1.5f);
    EXPECT_EQ(resources.Load<AudioClip>("Sounds/whistle"), whistle);
    EXPECT_EQ(resources.Load<AudioClip>("Sounds/none"), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"Sounds/whistle", "Sounds/none"}));
    EXPECT_TRUE(log.Contains("\"Sounds/none\""));
    EXPECT_EQ(log.errorCount(), 1u);
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        kick = &world.resources().Add(std::make_unique<AudioClip>("Sounds/kick", 0.5f));
        cheer = &world.resources().Add(std::make_unique<AudioClip>("Sounds/cheer", 2.0f));
    }
    AudioSource& Source(AudioClip* clip) {
        auto& source = world.CreateObject("speaker").AddComponent<AudioSource>();
        source.clip = clip;
        return source;
    }
    // What the recording device heard, "time clip".
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (const auto& p : world.audio().recorder()->played()) {
            out.push_back(std::to_string(static_cast<int>(p.time * 100 + 0.5)) + " " + p.clip);
        }
        return out;
    }

    static constexpr float kDt = 0.1f;
    World world;
    AudioClip* kick = nullptr;
    AudioClip* cheer = nullptr;
};

TEST_F(AudioTest, ASourcePlaysItsClipForItsLengthAndTheDeviceRecordsWhen) {
    ASSERT_NE(world.audio().recorder(), nullptr);
    AudioSource& source = Source(kick);
    source.playOnAwake = true;
    Source(cheer);  // not asked to play
    world.Frame(kDt);
    EXPECT_EQ(Played(), std::vector<std::string>{"10 Sounds/kick"});  // times in hundredths
    EXPECT_TRUE(source.isPlaying());
    for (int i = 0; i < 5; ++i) world.Frame(kDt);
    EXPECT_FALSE(source.isPlaying()) << "half a second later the kick is over";

    source.loop = true;
    source.Play();
    source.PlayOneShot(*cheer);
    for (int i = 0; i < 30; ++i) world.Frame(kDt);
    EXPECT_TRUE(source.isPlaying()) << "a looping clip plays on";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Played(), (std::vector<std::string>{"10 Sounds/kick", "60 Sounds/kick", "60 Sounds/cheer"}));
}

TEST_F(AudioTest, ASourceWithoutAClipPlaysNothing) {
    AudioSource& source = Source(nullptr);
    source.playOnAwake = true;
    world.Frame(kDt);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioTest, ALoopingSourceFollowsItsVolumeAndOneShotsKeepTheirs) {
    AudioSource& crowd = Source(cheer);
    crowd.loop = true;
    crowd.volume = 0.2f;
    crowd.Play();
    crowd.PlayOneShot(*kick);
    crowd.SetVolume(0.7f);
    const auto& played = world.audio().recorder()->played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_FLOAT_EQ(played[0].volume, 0.7f);
    EXPECT_TRUE(played[0].loop);
    EXPECT_FLOAT_EQ(played[1].volume, 0.2f) << "the one-shot went at the volume it was played with";
    crowd.Stop();
    crowd.SetVolume(0.1f);
    EXPECT_FLOAT_EQ(played[0].volume, 0.7f) << "a stopped loop is not touched";
}

TEST_F(AudioTest, TheMasterVolumeIsClampedAndCarriesOverToALaterDevice) {
    world.audio().SetMasterVolume(1.5f);
    EXPECT_FLOAT_EQ(world.audio().masterVolume(), 1.0f);
    world.audio().SetMasterVolume(0.3f);
    EXPECT_FLOAT_EQ(world.audio().recorder()->masterVolume(), 0.3f);
    world.audio().SetDevice(std::make_unique<RecordingAudioDevice>());
    EXPECT_FLOAT_EQ(world.audio().recorder()->masterVolume(), 0.3f);
}

}  // namespace
