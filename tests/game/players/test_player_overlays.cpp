// The GUI pass of the players: minimap markers, the shot-power bar and the stamina bar with its
// drain, all read back from the recorded draw commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/gui/gui.hpp"
#include "game/common/tags.hpp"
#include "game/match/goal_script.hpp"
#include "game/presentation/camera_script.hpp"
#include "tests/game/players/player_fixture.hpp"

namespace touchline::testing {
namespace {

// The minimap as the camera would publish it.
constexpr engine::ScreenRect kMap{100.0f, 40.0f, 218.0f, 148.0f};

class PlayerOverlays : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Camera_Script::perst_x = kMap.x;
        Camera_Script::perst_y = kMap.y;
        Camera_Script::map_wied = kMap.width;
        Camera_Script::map_height = kMap.height;
    }
    // Adds a player that stands still once started.
    Player_Script& Still(const char* name, const char* tag, Vec3 feet) {
        Player_Script& p = AddPlayer(name, tag, feet);
        still_.push_back(&p);
        return p;
    }
    void Frame() {
        for (const auto& p : still_) {
            if (p) p->state = Player_State::SAQUE_BANDA;
        }
        Frames(1);
    }
    std::vector<const engine::DrawCommand*> Drawn(const engine::Texture* texture) {
        std::vector<const engine::DrawCommand*> out;
        for (const auto& c : world.gui().drawList().commands()) {
            if (c.kind == engine::DrawCommand::Kind::Texture && c.texture == texture) out.push_back(&c);
        }
        return out;
    }
    // Where a bar drawn `lift` above the player's head should start.
    Vec2 BarCorner(const Player_Script& p, float lift) {
        const Vec3 s = camera->WorldToScreenPoint(p.headTransform->transform().position() + Vec3(0, lift, 0));
        return {s.x - 30.0f, static_cast<float>(world.screen().height) - s.y};
    }

private:
    std::vector<engine::Ref<Player_Script>> still_;
};

TEST_F(PlayerOverlays, MarkersSitOnTheMinimapByTeamAndSelection) {
    Player_Script& steered = Still("Steered", tags::kHomePlayer, {-37, 0.25f, -54});
    Still("Other", tags::kHomePlayer, {37, 0.25f, 55});
    Still("Rival", tags::kAwayPlayer, {0, 0.25f, 0.5f});
    ball->inputPlayer = &steered.gameObject();
    Frame();

    const auto balls = Drawn(ballsMarker);
    const auto self = Drawn(selfMarker);
    const auto dian = Drawn(dianMarker);
    ASSERT_EQ(balls.size(), 1u);
    ASSERT_EQ(self.size(), 1u);
    ASSERT_EQ(dian.size(), 1u);
    EXPECT_EQ(balls[0]->rect, (engine::ScreenRect{kMap.x, kMap.y, 8, 8}))
        << "the pitch's corner at the map's";
    EXPECT_NEAR(self[0]->rect.x, kMap.xMax(), 1e-3f);
    EXPECT_NEAR(self[0]->rect.y, kMap.yMax(), 1e-3f);
    EXPECT_EQ(self[0]->rect.width, 8.0f);
    EXPECT_NEAR(dian[0]->rect.x, kMap.x + kMap.width / 2, 1e-3f) << "the centre spot at the map's centre";
    EXPECT_NEAR(dian[0]->rect.y, kMap.y + kMap.height / 2, 1e-3f);
    EXPECT_EQ(dian[0]->rect.width, 6.0f);
    EXPECT_EQ(dian[0]->rect.height, 6.0f);
    for (const auto* c : {balls[0], self[0], dian[0]}) {
        EXPECT_TRUE(kMap.Contains({c->rect.x, c->rect.y}));
    }
}

TEST_F(PlayerOverlays, HaltDrawsNothingAndSparesTheCarrier) {
    Player_Script& carrier = Still("Carrier", tags::kHomePlayer, {0, 0.25f, 0});
    ball->inputPlayer = &carrier.gameObject();
    ball->owner = &carrier.gameObject();
    ball->timeShootButtonPressed = 0.3f;
    Frame();
    carrier.stamina = 40.0f;
    Goal_Script::statefalg = 1;
    Frame();
    EXPECT_TRUE(world.gui().drawList().empty());
    EXPECT_NEAR(carrier.stamina, 40.0f + 2.0f * kDt, 1e-4f) << "only the regeneration";
}

TEST_F(PlayerOverlays, ShotBarGrowsWithTheHoldAndStopsAt63) {
    struct Case {
        float held;
        float width;
    };
    const Case cases[] = {{0.25f, 32.0f}, {0.6f, 63.0f}, {0.01f, 1.0f}};
    Player_Script& p = Still("Striker", tags::kHomePlayer, {0, 0.25f, 0});
    ball->inputPlayer = &p.gameObject();
    for (const Case& c : cases) {
        ball->timeShootButtonPressed = c.held;
        Frame();
        const auto bars = Drawn(&shotBar);
        ASSERT_EQ(bars.size(), 1u) << c.held;
        EXPECT_EQ(bars[0]->rect.width, c.width) << c.held;
        EXPECT_EQ(bars[0]->rect.height, 10.0f);
        const Vec2 corner = BarCorner(p, 0.8f);
        EXPECT_NEAR(bars[0]->rect.x, corner.x, 1e-2f);
        EXPECT_NEAR(bars[0]->rect.y, corner.y, 1e-2f);
    }
    ball->timeShootButtonPressed = 0.0f;
    Frame();
    EXPECT_TRUE(Drawn(&shotBar).empty()) << "no bar while the button is up";
}

TEST_F(PlayerOverlays, OnlyTheSteeredPlayerShowsTheShotBar) {
    Player_Script& steered = Still("Steered", tags::kHomePlayer, {0, 0.25f, 0});
    Still("Other", tags::kHomePlayer, {10, 0.25f, 0});
    ball->inputPlayer = &steered.gameObject();
    ball->timeShootButtonPressed = 0.3f;
    Frame();
    EXPECT_EQ(Drawn(&shotBar).size(), 1u);
}

TEST_F(PlayerOverlays, AnyCarrierShowsItsStaminaAndTires) {
    struct Case {
        const char* tag;
        float stamina;  // before the frame's regeneration
        float width;
    };
    // A frame's two passes drain 3 x dt against the 2 x dt of regeneration.
    const Case cases[] = {{tags::kAwayPlayer, 40.7f, 40.0f},
                          {tags::kHomePlayer, 63.0f, 63.0f},
                          {tags::kHomePlayer, 0.5f, 0.0f}};
    for (const Case& c : cases) {
        Player_Script& carrier = Still("Carrier", c.tag, {0, 0.25f, 0});
        Frame();
        ball->owner = &carrier.gameObject();
        carrier.stamina = c.stamina;
        Frame();
        const auto bars = Drawn(&staminaBar);
        ASSERT_EQ(bars.size(), 1u) << c.tag;
        EXPECT_EQ(bars[0]->rect.width, c.width) << c.tag << " " << c.stamina;
        const Vec2 corner = BarCorner(carrier, 1.0f);
        EXPECT_NEAR(bars[0]->rect.x, corner.x, 1e-2f);
        EXPECT_NEAR(bars[0]->rect.y, corner.y, 1e-2f);
        const float regenerated = std::max(c.stamina + 2.0f * kDt, 1.0f);
        EXPECT_NEAR(carrier.stamina, regenerated - 3.0f * kDt, 1e-4f);
        world.Destroy(carrier.gameObject());
        ball->owner = nullptr;
        Frames(1);
    }
}

}  // namespace
}  // namespace touchline::testing
