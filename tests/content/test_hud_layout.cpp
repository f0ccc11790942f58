// The match screen's layout on the window sizes players have, from a small laptop to a phone
// held sideways: nothing the player needs covers anything else or falls off the screen, and a
// change of size is taken on the very frame it happens.
#include <algorithm>
#include <cmath>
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

// Inside the screen's safe area (the whole screen when it has no insets).
bool Inside(const ScreenRect& r, const engine::Screen& s) {
    constexpr float kSlack = 0.01f;
    return r.x >= s.safeLeft() - kSlack && r.y >= s.safeTop() - kSlack &&
           r.x + r.width <= static_cast<float>(s.width) - s.safeRight() + kSlack &&
           r.y + r.height <= static_cast<float>(s.height) - s.safeBottom() + kSlack;
}

std::string Describe(const engine::Screen& s) {
    std::string text = std::to_string(s.width) + "x" + std::to_string(s.height);
    if (s.safe != engine::SafeInsets{}) {
        text += " less " + std::to_string(static_cast<int>(s.safe.left)) + "," +
                std::to_string(static_cast<int>(s.safe.top)) + "," +
                std::to_string(static_cast<int>(s.safe.right)) + "," +
                std::to_string(static_cast<int>(s.safe.bottom));
    }
    return text;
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
                                      {800, 480},
                                      // Phones held sideways, with a notch on one side, rounded
                                      // corners and a home bar; then turned the other way round.
                                      {2400, 1080, {132.0f, 0.0f, 96.0f, 63.0f}},
                                      {844, 390, {47.0f, 0.0f, 34.0f, 21.0f}},
                                      {844, 390, {34.0f, 0.0f, 47.0f, 21.0f}},
                                      {800, 480}}) {
        SCOPED_TRACE(Describe(size));
        world.screen() = size;
        Frames(1);  // the frame of the change
        const ScreenRect map = Drawn("map").rect;
        const ScreenRect pass = Drawn("controls/pass_button").rect;
        const ScreenRect shoot = Drawn("controls/shoot_button").rect;
        const ScreenRect stick = Drawn("joystick_base").rect;
        const ScreenRect knob = Drawn("controls/joystick_knob").rect;
        const ScreenRect bar = Drawn("score").rect;
        const ScreenRect pause = Drawn("pause").rect;
        for (const ScreenRect& r : {map, pass, shoot, stick, knob, bar, pause}) EXPECT_TRUE(Inside(r, size));
        EXPECT_FALSE(Overlap(map, pass));
        EXPECT_FALSE(Overlap(map, shoot));
        EXPECT_FALSE(Overlap(map, stick));
        // A thumb finds the controls the same size on every screen, whatever its pixel ratio:
        // they keep their share of its height.
        const float h = static_cast<float>(size.height);
        EXPECT_NEAR(stick.height / h, 200.0f / 720.0f, 1e-3f);
        EXPECT_NEAR(pass.height / h, 125.0f / 720.0f, 1e-3f);
        EXPECT_NEAR(shoot.height / h, 140.0f / 720.0f, 1e-3f);
        // The knob rests in the middle of the stick's base, wherever the safe area put it.
        EXPECT_NEAR(knob.x + knob.width / 2, stick.x + stick.width / 2, 0.5f);
        EXPECT_NEAR(knob.y + knob.height / 2, stick.y + stick.height / 2, 0.5f);
        // The minimap still grows with the screen's height, and sits on the safe area's floor.
        EXPECT_NEAR(map.y + map.height,
                    static_cast<float>(size.height) - size.safeBottom() - 10.0f * size.height / 600.0f, 1.0f);

        const engine::DrawCommand* home = Score(false);
        const engine::DrawCommand* away = Score(true);
        ASSERT_NE(home, nullptr);
        ASSERT_NE(away, nullptr);
        // Readable on a phone's screen: the scores grow with a tall one.
        EXPECT_GE(home->fontSize, 44.0f * std::max(1.0f, size.height / 720.0f) - 1.0f);
        EXPECT_EQ(away->fontSize, home->fontSize);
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

// The arrow was drawn over the clock ("04:1↑8"): wherever he is off the screen, on every window,
// it points his way from a place where it covers nothing of the HUD.
TEST_F(HudLayoutTest, TheArrowToAnOffScreenPlayerKeepsClearOfTheHud) {
    auto* referee =
        world.FindWithTag(touchline::tags::kMainCamera)->GetComponent<touchline::InGameState_Script>();
    referee->score_local = 10;
    referee->score_visiting = 10;
    Frames(2);
    auto* ball = world.FindWithTag(touchline::tags::kBall)->GetComponent<touchline::Sphere>();
    engine::GameObject* him = world.FindGameObjectsWithTag(touchline::tags::kHomePlayer).back();
    ball->inputPlayer = him;
    // A throw-in being aimed: the camera stands still and the ball selects no one else.
    referee->state = touchline::InGameState::SAQUE_BANDA_APUNTANDO;
    referee->timeToChangeState = 100.0f;
    const engine::Texture* arrows[] = {world.resources().Load<engine::Texture>("hud/edge_arrow_left"),
                                       world.resources().Load<engine::Texture>("hud/edge_arrow_right"),
                                       world.resources().Load<engine::Texture>("hud/edge_arrow_up"),
                                       world.resources().Load<engine::Texture>("hud/edge_arrow_down")};
    const engine::Transform& camera = world.FindWithTag(touchline::tags::kMainCamera)->transform();
    for (const engine::Screen size :
         {engine::Screen{1280, 720}, {800, 480}, {960, 540}, {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        world.screen() = size;
        // All round the screen, and a little in front of the camera or behind it.
        for (int degrees = 0; degrees < 360; degrees += 10) {
            for (const float ahead : {12.0f, -6.0f}) {
                SCOPED_TRACE(std::to_string(degrees) + " degrees, " + std::to_string(ahead) + " m ahead");
                const float a = static_cast<float>(degrees) * 3.14159265f / 180.0f;
                him->transform().SetPosition(
                    camera.position() + camera.forward() * ahead + camera.right() * (40.0f * std::cos(a)) +
                    camera.up() * (40.0f * std::sin(a)) - engine::Vec3(0.0f, 0.9f, 0.0f));
                Frames(1);
                const engine::DrawCommand* arrow = nullptr;
                for (const engine::Texture* t : arrows) {
                    if (const engine::DrawCommand* c = world.gui().drawList().FindTexture(t)) arrow = c;
                }
                ASSERT_NE(arrow, nullptr);
                EXPECT_TRUE(Inside(arrow->rect, size));
                for (const char* part : {"map", "controls/pass_button", "controls/shoot_button",
                                         "joystick_base", "controls/joystick_knob", "score", "pause"}) {
                    EXPECT_FALSE(Overlap(arrow->rect, Drawn(part).rect)) << part;
                }
                for (const bool away : {false, true}) {
                    const engine::DrawCommand* score = Score(away);
                    ASSERT_NE(score, nullptr);
                    EXPECT_FALSE(Overlap(arrow->rect, ScoreBox(*score)))
                        << (away ? "away score" : "home score");
                }
            }
        }
    }
}

}  // namespace
}  // namespace content::testing
