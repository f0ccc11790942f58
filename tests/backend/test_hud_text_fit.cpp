// Every text of the match's screens, measured in the font it is drawn in, keeps inside the panel,
// bar or button under it and clear of every other text, on every window from the smallest the
// game allows to a phone's, one size after another as a resize brings them; and it is drawn big
// enough to read on that screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/sdl_gles/font_atlas.hpp"
#include "engine/backend/sdl_gles/gui_painter.hpp"
#include "engine/gui/gui.hpp"
#include "engine/gui/notice_line.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "tests/support/match_scene_test.hpp"

namespace touchline::testing {
namespace {

using engine::DrawCommand;
using engine::ScreenRect;

// The part of each picture that text may cover, in shares of its size: inside the border, below
// a header band, off a bar's rounded ends.
struct Room {
    const char* texture;
    float left, top, right, bottom;
};
constexpr Room kRooms[] = {
    {"baidi", 12.0f / 520, 26.0f / 300, 12.0f / 520, 8.0f / 300},
    {"blacks", 16.0f / 330, 8.0f / 140, 16.0f / 330, 8.0f / 140},
    {"score", 0.07f, 3.0f / 80, 0.07f, 3.0f / 80},
};

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool Holds(const ScreenRect& outer, const ScreenRect& inner) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

std::string Describe(const ScreenRect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) +
           ")";
}

class HudTextFitTest : public MatchSceneTest {
protected:
    struct Measured {
        std::string text;
        ScreenRect ink;     // the glyphs' box
        ScreenRect room;    // where they may be
        std::string under;  // what that is
        int size = 0;       // pixels, as drawn
    };

    // The room a text has: the innermost picture drawn before it under its middle, or the screen.
    Measured Measure(std::size_t index) {
        const std::vector<DrawCommand>& list = world.gui().drawList().commands();
        const DrawCommand& c = list[index];
        const engine::LaidOutText laid = engine::LayoutCommandText(fonts_, c);
        Measured m{
            c.text,
            {},
            {0, 0, static_cast<float>(world.screen().width), static_cast<float>(world.screen().height)},
            "the screen",
            laid.size};
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const engine::GlyphQuad& q : laid.quads) {
            x0 = std::min(x0, q.rect.x), y0 = std::min(y0, q.rect.y);
            x1 = std::max(x1, q.rect.xMax()), y1 = std::max(y1, q.rect.yMax());
        }
        m.ink = {x0, y0, x1 - x0, y1 - y0};
        const engine::Vec2 middle{x0 + m.ink.width / 2, y0 + m.ink.height / 2};
        for (std::size_t i = index; i-- > 0;) {
            const DrawCommand& under = list[i];
            if (under.kind != DrawCommand::Kind::Texture || !under.rect.Contains(middle)) continue;
            if (under.texture == Texture("di")) break;  // the backdrop over the whole screen
            m.room = under.rect;
            m.under = "a picture";
            for (const Room& r : kRooms) {
                if (under.texture != Texture(r.texture)) continue;
                const ScreenRect& p = under.rect;
                m.room = {p.x + r.left * p.width, p.y + r.top * p.height, p.width * (1 - r.left - r.right),
                          p.height * (1 - r.top - r.bottom)};
                m.under = r.texture;
            }
            break;
        }
        return m;
    }

    void ExpectEveryTextFits(const char* screenName) {
        SCOPED_TRACE(screenName);
        const std::vector<DrawCommand>& list = world.gui().drawList().commands();
        std::vector<Measured> texts;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].kind == DrawCommand::Kind::Text && !list[i].text.empty()) texts.push_back(Measure(i));
        }
        ASSERT_FALSE(texts.empty());
        // Readable on the screen it is on, a phone's among them: a line is at least a 36th of the
        // screen's height (the pause card's key hints were a 54th).
        const int readable = std::max(10, world.screen().height / 36);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Measured& t = texts[i];
            EXPECT_TRUE(Holds(t.room, t.ink)) << '"' << t.text << "\" at " << Describe(t.ink)
                                              << " spills out of " << t.under << " " << Describe(t.room);
            EXPECT_GE(t.size, readable) << '"' << t.text << '"';
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                EXPECT_FALSE(Overlap(t.ink, texts[j].ink))
                    << '"' << t.text << "\" and \"" << texts[j].text << '"';
            }
        }
    }

    const engine::Texture* Texture(const char* name) { return world.resources().Load<engine::Texture>(name); }

    engine::Log log_;
    engine::FontCache fonts_{log_};
};

TEST_F(HudTextFitTest, EveryTextFitsItsPanelOnEveryWindow) {
    auto* referee = world.FindWithTag(tags::kMainCamera)->GetComponent<InGameState_Script>();
    // The longest texts each screen shows.
    referee->score_local = 10;
    referee->score_visiting = 11;
    Frames(1);  // the ball has set the clock going
    Sphere::times = 500;
    for (const engine::Screen size : {engine::Screen{800, 480},
                                      {960, 540},
                                      {1024, 600},
                                      {800, 640},
                                      {1280, 720},
                                      {1024, 768},
                                      {1920, 1080},
                                      {2400, 1080},
                                      {2560, 1440},
                                      {844, 390},
                                      {915, 412},
                                      {844, 390, {47.0f, 0.0f, 34.0f, 21.0f}},
                                      {960, 540}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        world.screen() = size;
        Goal_Script::statefalg = 0;
        referee->pauseflag = 0;
        Frames(2);
        ExpectEveryTextFits("in play");
        Goal_Script::statefalg = Goal_Script::kResultScreenFrom;
        referee->pauseflag = 1;
        Frames(1);
        ExpectEveryTextFits("paused");
        referee->pauseflag = 0;
        Frames(1);
        ExpectEveryTextFits("full time");
    }
}

// The line that says the game is not saving, with a reason as long as a store's path makes it:
// on a phone it was a small line at a 45th of the height, and a long one ran off both sides.
class LongNotice : public engine::Component {
public:
    void OnGUI() override { engine::DrawNoticeLine(world(), kText, 0.16f, {1.0f, 0.85f, 0.2f, 1.0f}); }
    static constexpr const char* kText =
        "Progress is not being saved: the store /home/player/.local/share/touchline/touchline.db is held by "
        "another copy of the game";
};

TEST_F(HudTextFitTest, ANoticeReadsOnAPhoneAndKeepsToTheSafeArea) {
    world.CreateObject("Long Notice").AddComponent<LongNotice>();
    for (const engine::Screen size : {engine::Screen{800, 480},
                                      {1280, 720},
                                      {844, 390, {47.0f, 0.0f, 34.0f, 21.0f}},
                                      {2400, 1080},
                                      {2400, 1080, {132.0f, 0.0f, 96.0f, 63.0f}}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        world.screen() = size;
        Frames(1);
        const std::vector<DrawCommand>& list = world.gui().drawList().commands();
        int seen = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].kind != DrawCommand::Kind::Text || list[i].text != LongNotice::kText) continue;
            ++seen;
            const Measured m = Measure(i);
            const ScreenRect safe{size.safeLeft(), size.safeTop(), size.safeWidth(), size.safeHeight()};
            EXPECT_TRUE(Holds(safe, m.ink)) << "the notice at " << Describe(m.ink) << " leaves the safe area";
            // Shrunk to fit the width, it still reads: its height share is the menu's small labels'.
            const float fullSize = static_cast<float>(engine::NoticeFontSize(size.height));
            EXPECT_GE(fullSize, static_cast<float>(size.height) / 35.0f);
            EXPECT_GE(m.size, std::max(10, size.height / 60));
        }
        EXPECT_EQ(seen, 2) << "the line and its shadow";
    }
}

}  // namespace
}  // namespace touchline::testing
