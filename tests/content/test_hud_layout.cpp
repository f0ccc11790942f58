// The match screen's layout on the window sizes players have, from a small laptop to a phone
// held sideways: nothing the player needs covers anything else or falls off the screen, and a
// change of size is taken on the very frame it happens.
#include <string>

#include "engine/gui/gui.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/match/in_game_state_script.hpp"
#include "tests/support/match_scene_test.hpp"

namespace content::testing {
namespace {

using touchline::testing::MatchSceneTest;

using engine::ScreenRect;

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const ScreenRect& r, const engine::Screen& s) {
    return r.x >= 0.0f && r.y >= 0.0f && r.x + r.width <= static_cast<float>(s.width) &&
           r.y + r.height <= static_cast<float>(s.height);
}

class HudLayoutTest : public MatchSceneTest {
protected:
    const engine::DrawCommand& Drawn(const char* texture) {
        const engine::DrawCommand* c =
            world.gui().drawList().FindTexture(world.resources().Load<engine::Texture>(texture));
        EXPECT_NE(c, nullptr) << texture;
        static const engine::DrawCommand none;
        return c ? *c : none;
    }
    // A score label's box from its anchor point: a glyph is at most about two thirds of the
    // font size wide.
    ScreenRect ScoreBox(const engine::DrawCommand& label) {
        const float width = 0.7f * static_cast<float>(label.fontSize) * static_cast<float>(label.text.size());
        const bool right = label.alignment == engine::TextAnchor::UpperRight;
        return {right ? label.rect.x - width : label.rect.x, label.rect.y, width,
                static_cast<float>(label.fontSize)};
    }
    const engine::DrawCommand* Score(bool away) {
        const engine::DrawCommand* found = nullptr;
        for (const engine::DrawCommand& c : world.gui().drawList().commands()) {
            if (c.kind != engine::DrawCommand::Kind::Text || c.text != "10") continue;
            if ((c.alignment == engine::TextAnchor::UpperRight) == away) found = &c;
        }
        return found;
    }
};

TEST_F(HudLayoutTest, FitsEveryWindowFromTheFirstFrameOfTheChange) {
    auto* referee =
        world.FindWithTag(touchline::tags::kMainCamera)->GetComponent<touchline::InGameState_Script>();
    referee->score_local = 10;
    referee->score_visiting = 10;
    Frames(2);
    for (const engine::Screen size : {engine::Screen{1280, 720},
                                      {1920, 1080},
                                      {2560, 1440},
                                      {1024, 768},
                                      {800, 600},
                                      {2400, 1080},
                                      {800, 480}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        world.screen() = size;
        Frames(1);  // the frame of the change
        const ScreenRect map = Drawn("map").rect;
        const ScreenRect pass = Drawn("controls/pass_button").rect;
        const ScreenRect shoot = Drawn("controls/shoot_button").rect;
        const ScreenRect stick = Drawn("joystick_base").rect;
        const ScreenRect bar = Drawn("score").rect;
        const ScreenRect pause = Drawn("pause").rect;
        for (const ScreenRect& r : {map, pass, shoot, stick, bar, pause}) EXPECT_TRUE(Inside(r, size));
        EXPECT_FALSE(Overlap(map, pass));
        EXPECT_FALSE(Overlap(map, shoot));
        EXPECT_FALSE(Overlap(map, stick));
        // The minimap still grows with the screen's height.
        EXPECT_NEAR(map.y + map.height, static_cast<float>(size.height) - 10.0f * size.height / 600.0f, 1.0f);

        const engine::DrawCommand* home = Score(false);
        const engine::DrawCommand* away = Score(true);
        ASSERT_NE(home, nullptr);
        ASSERT_NE(away, nullptr);
        for (const ScreenRect& score : {ScoreBox(*home), ScoreBox(*away)}) {
            EXPECT_TRUE(Inside(score, size));
            EXPECT_FALSE(Overlap(score, bar));
            EXPECT_FALSE(Overlap(score, pause));
        }
        EXPECT_FALSE(Overlap(bar, pause));
    }
}

TEST_F(HudLayoutTest, TheRingStaysUnderTheSteeredPlayerAndAnArrowFindsHimOffScreen) {
    Frames(2);
    auto* ball = world.FindWithTag(touchline::tags::kBall)->GetComponent<touchline::Sphere>();
    engine::GameObject* ring = world.FindWithTag(touchline::tags::kPlayerSelected);
    auto* referee =
        world.FindWithTag(touchline::tags::kMainCamera)->GetComponent<touchline::InGameState_Script>();
    engine::GameObject* him = world.FindGameObjectsWithTag(touchline::tags::kHomePlayer).back();
    ball->inputPlayer = him;
    // A restart: the ball selects no one and moves no ring, yet the ring follows him.
    referee->state = touchline::InGameState::SAQUE_BANDA_APUNTANDO;
    referee->timeToChangeState = 100.0f;
    const char* arrows[] = {"hud/edge_arrow_left", "hud/edge_arrow_right", "hud/edge_arrow_up",
                            "hud/edge_arrow_down"};
    const auto arrowsDrawn = [&] {
        int n = 0;
        for (const char* a : arrows) {
            n += world.gui().drawList().FindTexture(world.resources().Load<engine::Texture>(a)) != nullptr;
        }
        return n;
    };
    struct Where {
        const char* name;
        engine::Vec3 at;
        int arrows;
    };
    const engine::Vec3 ballAt = ball->transform().position();
    for (const Where& w : {Where{"near the ball", ballAt + engine::Vec3(2.0f, 0.0f, 0.0f), 0},
                           Where{"far off behind the camera", engine::Vec3(30.0f, 0.0f, -50.0f), 1}}) {
        SCOPED_TRACE(w.name);
        him->transform().SetPosition(w.at);
        Frames(1);
        // Where he ran to in that frame.
        const engine::Vec3 r = ring->transform().position();
        const engine::Vec3 now = him->transform().position();
        EXPECT_NEAR(r.x, now.x, 1e-4f);
        EXPECT_NEAR(r.z, now.z, 1e-4f);
        EXPECT_EQ(arrowsDrawn(), w.arrows);
    }
}

}  // namespace
}  // namespace content::testing
