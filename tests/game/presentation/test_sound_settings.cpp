// The master volume and mute, read from and kept in the store, and M on the keyboard.
#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/draw_list.hpp"
#include "engine/gui/gui.hpp"
#include "engine/input/input.hpp"
#include "engine/store/store.hpp"
#include "game/common/store_keys.hpp"
#include "game/match/crowd_ambience.hpp"
#include "game/presentation/sound_settings.hpp"

namespace touchline::testing {
namespace {

class SoundSettingsTest : public ::testing::Test {
protected:
    void Begin() {
        world.CreateObject("Sound Settings").AddComponent<SoundSettings>();
        world.Frame(kDt);
    }
    void PressM() {
        world.input().KeyDown(engine::KeyCode::M);
        world.Frame(kDt);
        world.input().KeyUp(engine::KeyCode::M);
        world.Frame(kDt);
    }
    float master() { return world.audio().recorder()->masterVolume(); }

    static constexpr float kDt = 1.0f / 60.0f;
    engine::World world;
};

TEST_F(SoundSettingsTest, TheSavedVolumeAppliesAndAbsentMeansFull) {
    struct Case {
        const char* name;
        bool saved;
        float volume;
        int mute;
        float master;
    };
    const Case cases[] = {
        {"nothing saved", false, 0.0f, 0, 1.0f},   {"a saved volume", true, 0.4f, 0, 0.4f},
        {"saved silent", true, 0.0f, 0, 0.0f},     {"muted", true, 0.8f, 1, 0.0f},
        {"too loud is full", true, 3.0f, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World w;
        if (c.saved) w.store().Set(store_keys::kVolume, c.volume);
        w.store().Set(store_keys::kMute, c.mute);
        w.CreateObject("Sound Settings").AddComponent<SoundSettings>();
        w.Frame(kDt);
        EXPECT_FLOAT_EQ(w.audio().recorder()->masterVolume(), c.master);
    }
}

TEST_F(SoundSettingsTest, MMutesAndUnmutesAndTheStoreKeepsIt) {
    world.store().Set(store_keys::kVolume, 0.6f);
    Begin();
    EXPECT_FLOAT_EQ(master(), 0.6f);
    PressM();
    EXPECT_FLOAT_EQ(master(), 0.0f);
    EXPECT_EQ(world.store().Get(store_keys::kMute), 1);
    PressM();
    EXPECT_FLOAT_EQ(master(), 0.6f);
    EXPECT_EQ(world.store().Get(store_keys::kMute), 0);
}

// Each press says on the screen what it did, for a moment, then the notice goes.
TEST_F(SoundSettingsTest, MSaysOnTheScreenWhetherTheSoundIsOffOrOn) {
    Begin();
    const auto shows = [this](const char* text) { return world.gui().drawList().FindText(text) != nullptr; };
    EXPECT_FALSE(shows("Sound off"));
    EXPECT_FALSE(shows("Sound on"));
    PressM();
    EXPECT_TRUE(shows("Sound off"));
    PressM();
    EXPECT_TRUE(shows("Sound on"));
    EXPECT_FALSE(shows("Sound off"));
    for (std::uint64_t i = 0; i < SoundSettings::kNoticeFrames; ++i) world.Frame(kDt);
    EXPECT_FALSE(shows("Sound on"));
}

TEST(CrowdAmbience, SwellsAfterAGoalThenSettles) {
    struct Case {
        float seconds;
        float loudness;
    };
    const float quiet = CrowdAmbience::kQuiet;
    const float swell = CrowdAmbience::kSwell;
    const float fallFrom = CrowdAmbience::kRiseSeconds + CrowdAmbience::kHoldSeconds;
    const Case cases[] = {
        {-1.0f, quiet},
        {0.0f, quiet},
        {CrowdAmbience::kRiseSeconds / 2, (quiet + swell) / 2},
        {CrowdAmbience::kRiseSeconds, swell},
        {fallFrom, swell},
        {fallFrom + CrowdAmbience::kFallSeconds / 2, (quiet + swell) / 2},
        {fallFrom + CrowdAmbience::kFallSeconds, quiet},
        {100.0f, quiet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_NEAR(CrowdAmbience::LoudnessAfterGoal(c.seconds), c.loudness, 1e-5f);
    }
}

}  // namespace
}  // namespace touchline::testing
