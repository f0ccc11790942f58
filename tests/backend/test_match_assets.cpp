// Every picture and sound the match asks for by path is one the generator makes: listed in its
// manifest and there in the built asset folder, at the size or length the manifest gives. The
// match is played through a goal, so the loads that wait for one are asked for too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "content/assetgen/manifest.hpp"
#include "content/match/pitch_geometry.hpp"
#include "content/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/process_statics.hpp"
#include "tests/support/frames.hpp"

namespace engine {
namespace {

namespace pitch = content::pitch;
using assetgen::AssetEntry;
using assetgen::AssetKind;

const AssetEntry* Listed(const std::string& path, AssetKind kind) {
    const auto found = std::find_if(assetgen::kAssets.begin(), assetgen::kAssets.end(),
                                    [&](const AssetEntry& e) { return e.path == path && e.kind == kind; });
    return found == assetgen::kAssets.end() ? nullptr : &*found;
}

class MatchAssetsTest : public ::testing::Test {
protected:
    MatchAssetsTest() : assetRoot_(FindAssetRoot(nullptr)), files_(world_.log()) {
        touchline::ResetProcessStatics();
        world_.log().KeepRecent(1024);
        world_.random().Seed(5);
        InstallAssetLoaders(world_.resources(), assetRoot_);
        InstallAssetLoaders(files_, assetRoot_);
        // The world's loaders note each path, then hand it to the real ones.
        world_.resources().SetLoader<Texture>([this](const std::string& path) -> std::unique_ptr<Resource> {
            textures_.insert(path);
            const Texture* t = files_.Load<Texture>(path);
            return t == nullptr ? nullptr : std::make_unique<Texture>(path, t->width(), t->height());
        });
        world_.resources().SetLoader<AudioClip>([this](const std::string& path) -> std::unique_ptr<Resource> {
            sounds_.insert(path);
            const AudioClip* c = files_.Load<AudioClip>(path);
            return c == nullptr ? nullptr : std::make_unique<AudioClip>(path, c->length());
        });
        content::RegisterScenes(world_);
        world_.scenes().LoadScene(content::kMatchScene);
        world_.Frame(0.0f);
        PlayThroughAGoal();
    }

    void Frames(int n) { touchline::testing::StepFrames(world_, n); }

    // Five seconds of play, in which the ball is touched, then the ball dropped into the away
    // goal, and the cheer that follows.
    void PlayThroughAGoal() {
        Frames(300);
        GameObject* ball = world_.FindWithTag(touchline::tags::kBall);
        ASSERT_NE(ball, nullptr);
        ball->GetComponent<touchline::Sphere>()->owner = nullptr;
        auto* body = ball->GetComponent<Rigidbody>();
        body->SetPosition({0.0f, pitch::kPitchHeight + pitch::kGoalHeight * 0.5f,
                           pitch::kAwayGoalLineZ + pitch::kGoalDepth * 0.5f});
        body->SetVelocity(Vec3(0.0f));
        Frames(30);
    }

    std::filesystem::path assetRoot_;
    World world_;
    Resources files_;  // the real loaders, reading the built folder
    std::set<std::string> textures_;
    std::set<std::string> sounds_;
};

TEST_F(MatchAssetsTest, EveryTextureTheMatchLoadsIsGeneratedAtItsListedSize) {
    ASSERT_TRUE(textures_.count("score") && textures_.count("map") && textures_.count("pause"))
        << "the HUD asked for its pictures";
    for (const std::string& path : textures_) {
        const AssetEntry* entry = Listed(path, AssetKind::Texture);
        ASSERT_NE(entry, nullptr) << path << " is not in the generator's manifest";
        EXPECT_TRUE(std::filesystem::exists(TextureFile(assetRoot_, path))) << path;
        const Texture* loaded = files_.Load<Texture>(path);
        ASSERT_NE(loaded, nullptr) << path;
        EXPECT_EQ(loaded->width(), entry->width) << path;
        EXPECT_EQ(loaded->height(), entry->height) << path;
    }
}

TEST_F(MatchAssetsTest, EverySoundTheMatchPlaysIsGeneratedAtItsListedLength) {
    ASSERT_TRUE(sounds_.count("Whistle_Long") && sounds_.count("Ball_Touch") &&
                sounds_.count("Acclaim_GetGoal"))
        << "the whistle, the ball and the goal's cheer were asked for; asked: "
        << testing::PrintToString(sounds_);
    for (const std::string& path : sounds_) {
        const AssetEntry* entry = Listed(path, AssetKind::Audio);
        ASSERT_NE(entry, nullptr) << path << " is not in the generator's manifest";
        const std::optional<WavInfo> wav = ReadWavInfo(AudioFile(assetRoot_, path));
        ASSERT_TRUE(wav.has_value()) << path << " is a playable WAV";
        EXPECT_NEAR(wav->seconds(), entry->seconds, 0.01f) << path;
    }
}

TEST_F(MatchAssetsTest, NothingTheMatchAsksForIsMissing) {
    for (const Log::Line& line : world_.log().recent()) {
        EXPECT_NE(line.level, Log::Level::Error) << line.text;
    }
    const Font* font = world_.resources().Load<Font>("Fonts/Match");
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(std::filesystem::exists(font->filePath)) << "the match's text face is installed";
}

}  // namespace
}  // namespace engine
