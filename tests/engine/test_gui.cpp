#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/gui/retained.hpp"
#include "engine/input/input.hpp"
#include "engine/resources/resources.hpp"

using namespace engine;

namespace {

constexpr float kWidth = 800.0f;
constexpr float kHeight = 600.0f;

// Two overlapping buttons and a label, as a menu screen would draw them (top-left rects).
constexpr ScreenRect kFirstRect{100, 100, 200, 100};   // x 100..300, y 100..200
constexpr ScreenRect kSecondRect{200, 150, 200, 100};  // x 200..400, y 150..250
constexpr ScreenRect kLabelRect{10, 10, 300, 40};
constexpr Vec2 kInFirstOnly{150, 120};
constexpr Vec2 kInBoth{250, 175};
constexpr Vec2 kInSecondOnly{350, 230};
constexpr Vec2 kOutside{600, 500};

class ButtonPanel : public Component {
public:
    GuiStyle buttonStyle;
    GuiStyle labelStyle;
    int firstClicks = 0;
    int secondClicks = 0;

    void OnGUI() override {
        Gui& gui = world().gui();
        if (gui.Button(kFirstRect, "First", buttonStyle)) ++firstClicks;
        if (gui.Button(kSecondRect, "Second", buttonStyle)) ++secondClicks;
        gui.Label(kLabelRect, "Score", labelStyle);
    }
};

// Runs whatever OnGUI code a test gives it.
class GuiProbe : public Component {
public:
    std::function<void(Gui&)> draw;
    void OnGUI() override { draw(world().gui()); }
};

class GuiTest : public ::testing::Test {
protected:
    GuiTest() {
        world.screen().width = static_cast<int>(kWidth);
        world.screen().height = static_cast<int>(kHeight);
    }

    // Pointer helpers take top-left points, like the rects a test reads from the draw list.
    void Press(int finger, Vec2 topLeft) { world.input().PointerDown(finger, FlipY(topLeft, kHeight)); }
    void Move(int finger, Vec2 topLeft) { world.input().PointerMove(finger, FlipY(topLeft, kHeight)); }
    void Release(int finger, Vec2 topLeft) { world.input().PointerUp(finger, FlipY(topLeft, kHeight)); }
    void Frame() { world.Frame(1.0f / 60.0f); }
    void Tap(Vec2 press, Vec2 release) {
        Press(0, press);
        Frame();
        Release(0, release);
        Frame();
    }

    const DrawList& drawList() { return world.gui().drawList(); }

    template <class T>
    T& Add(const char* name) {
        return world.CreateObject(name).AddComponent<T>();
    }

    World world;
};

void ExpectRect(const ScreenRect& actual, const ScreenRect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

struct TapCase {
    const char* name;
    Vec2 press;
    Vec2 release;
    int firstClicks;
    int secondClicks;
};

TEST_F(GuiTest, PressBelongsToFirstButtonAndClicksOnReleaseInside) {
    const TapCase cases[] = {
        {"overlap goes to the first in call order", kInBoth, kInBoth, 1, 0},
        {"second alone", kInSecondOnly, kInSecondOnly, 0, 1},
        {"release may move within the button", kInFirstOnly, kInBoth, 1, 0},
        {"release outside the pressed button", kInBoth, kInSecondOnly, 0, 0},
        {"release outside everything", kInFirstOnly, kOutside, 0, 0},
        {"press outside, release on a button", kOutside, kInFirstOnly, 0, 0},
    };
    for (const TapCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        ButtonPanel& panel = Add<ButtonPanel>("panel");
        Frame();  // started
        Press(0, tc.press);
        Frame();
        EXPECT_EQ(panel.firstClicks + panel.secondClicks, 0) << "a press alone is no click";
        Release(0, tc.release);
        Frame();
        EXPECT_EQ(panel.firstClicks, tc.firstClicks);
        EXPECT_EQ(panel.secondClicks, tc.secondClicks);
        Frame();
        EXPECT_EQ(panel.firstClicks, tc.firstClicks) << "one click per release";
        world.Destroy(panel.gameObject());
    }
}

TEST_F(GuiTest, CancelledTouchDropsThePress) {
    ButtonPanel& panel = Add<ButtonPanel>("panel");
    Press(0, kInFirstOnly);
    Frame();
    world.input().PointerCancel(0);
    Frame();
    Frame();
    EXPECT_EQ(panel.firstClicks, 0);

    Tap(kInFirstOnly, kInFirstOnly);
    EXPECT_EQ(panel.firstClicks, 1) << "the next press works as usual";
}

TEST_F(GuiTest, TwoFingersClickTwoButtons) {
    ButtonPanel& panel = Add<ButtonPanel>("panel");
    Frame();
    Press(0, kInFirstOnly);
    Press(1, kInSecondOnly);
    Frame();
    Release(1, kInSecondOnly);
    Frame();
    EXPECT_EQ(panel.secondClicks, 1);
    EXPECT_EQ(panel.firstClicks, 0) << "finger 0 is still down";
    Release(0, kInFirstOnly);
    Frame();
    EXPECT_EQ(panel.firstClicks, 1);
    EXPECT_EQ(panel.secondClicks, 1);
}

TEST_F(GuiTest, RepaintRecordsCommandsInCallOrder) {
    const Texture face("face", 64, 32);
    const Font font("fonts/menu");
    ButtonPanel& panel = Add<ButtonPanel>("panel");
    panel.buttonStyle = {&font, 28, {1, 1, 0, 1}, TextAnchor::MiddleCenter, &face};
    panel.labelStyle = {nullptr, 18, {0, 0, 1, 0.5f}, TextAnchor::LowerRight, nullptr};
    world.gui().color = {1, 1, 1, 0.25f};
    Frame();

    using Kind = DrawCommand::Kind;
    struct Expected {
        Kind kind;
        ScreenRect rect;
        const char* text;
    };
    const Expected expected[] = {
        {Kind::Texture, kFirstRect, ""},   {Kind::Text, kFirstRect, "First"},
        {Kind::Texture, kSecondRect, ""},  {Kind::Text, kSecondRect, "Second"},
        {Kind::Text, kLabelRect, "Score"},
    };
    ASSERT_EQ(drawList().size(), std::size(expected)) << "only the repaint pass records";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const DrawCommand& c = drawList()[i];
        EXPECT_EQ(c.kind, expected[i].kind);
        ExpectRect(c.rect, expected[i].rect);
        EXPECT_EQ(c.text, expected[i].text);
        EXPECT_EQ(c.tint, (Vec4{1, 1, 1, 0.25f}));
        if (c.kind == Kind::Texture) {
            EXPECT_EQ(c.texture, &face);
        }
    }

    const DrawCommand* button = drawList().FindText("Second");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->font, &font);
    EXPECT_EQ(button->fontSize, 28);
    EXPECT_EQ(button->textColor, (Vec4{1, 1, 0, 1}));
    EXPECT_EQ(button->alignment, TextAnchor::MiddleCenter);
    const DrawCommand* label = drawList().FindText("Score");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font, nullptr);
    EXPECT_EQ(label->fontSize, 18);
    EXPECT_EQ(label->textColor, (Vec4{0, 0, 1, 0.5f}));
    EXPECT_EQ(label->alignment, TextAnchor::LowerRight);
}

TEST_F(GuiTest, ImageButtonDrawsBackgroundThenImage) {
    const Texture face("face", 8, 8);
    const Texture icon("icon", 8, 8);
    GuiProbe& probe = Add<GuiProbe>("probe");
    probe.draw = [&](Gui& gui) { gui.Button(kFirstRect, &icon, GuiStyle{.background = &face}); };
    Frame();
    ASSERT_EQ(drawList().size(), 2u);
    EXPECT_EQ(drawList()[0].texture, &face);
    EXPECT_EQ(drawList()[1].texture, &icon);
    ExpectRect(drawList()[1].rect, kFirstRect);
}

TEST_F(GuiTest, InvisibleButtonDrawsNothingButClicks) {
    int clicks = 0;
    GuiProbe& probe = Add<GuiProbe>("probe");
    probe.draw = [&](Gui& gui) {
        if (gui.Button(kFirstRect, "", GuiStyle{})) ++clicks;
    };
    Frame();
    EXPECT_TRUE(drawList().empty());
    Tap(kInFirstOnly, kInFirstOnly);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(drawList().empty());
}

struct InsetCase {
    const char* name;
    Vec2 anchor;
    ScreenRect inset;
    ScreenRect topLeft;
};

TEST_F(GuiTest, GuiTextureInsetAndAnchorMapToScreen) {
    const Texture tex("badge", 16, 16);
    const InsetCase cases[] = {
        {"bottom-left anchor", {0, 0}, {10, 20, 30, 40}, {10, 540, 30, 40}},
        {"centred", {0.5f, 0.5f}, {-50, -25, 100, 50}, {350, 275, 100, 50}},
        {"top-right corner", {1, 1}, {-64, -32, 64, 32}, {736, 0, 64, 32}},
    };
    for (const InsetCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        GuiTexture& gt = Add<GuiTexture>("badge");
        gt.texture = &tex;
        gt.pixelInset = tc.inset;
        gt.color = {1, 0, 0, 0.5f};
        gt.transform().SetPosition({tc.anchor.x, tc.anchor.y, 0});
        Frame();

        ASSERT_EQ(drawList().size(), 1u);
        const DrawCommand& c = drawList()[0];
        EXPECT_EQ(c.texture, &tex);
        EXPECT_EQ(c.tint, gt.color);
        ExpectRect(c.rect, tc.topLeft);
        ExpectRect(gt.screenRectFromBottomLeft(), FlipY(tc.topLeft, kHeight));

        // HitTest takes bottom-left points and must agree with the rect that is drawn.
        const ScreenRect& r = c.rect;
        const Vec2 probes[] = {{r.x + 1, r.y + 1},
                               {r.xMax() - 1, r.yMax() - 1},
                               {r.x - 1, r.y + 1},
                               {r.xMax() + 1, r.y + 1},
                               {r.x + 1, r.y - 1},
                               {r.x + 1, r.yMax() + 1},
                               {r.x + r.width / 2, r.y + r.height / 2}};
        for (Vec2 p : probes) {
            EXPECT_EQ(gt.HitTest(FlipY(p, kHeight)), r.Contains(p)) << p.x << "," << p.y;
        }
        EXPECT_TRUE(gt.HitTest(FlipY(Vec2{r.x + r.width / 2, r.y + r.height / 2}, kHeight)));
        world.Destroy(gt.gameObject());
    }
}

struct HideCase {
    const char* name;
    std::function<void(Component&, bool)> show;
};

const HideCase kHideCases[] = {
    {"component disabled", [](Component& c, bool on) { c.SetEnabled(on); }},
    {"object inactive", [](Component& c, bool on) { c.gameObject().SetActive(on); }},
};

TEST_F(GuiTest, HiddenGuiTextureDrawsNothingAndMissesHits) {
    const Texture tex("badge", 16, 16);
    for (const HideCase& tc : kHideCases) {
        SCOPED_TRACE(tc.name);
        GuiTexture& gt = Add<GuiTexture>("badge");
        gt.texture = &tex;
        gt.pixelInset = {0, 0, 100, 100};
        const Vec2 inside{50, 50};

        tc.show(gt, false);
        Frame();
        EXPECT_EQ(drawList().FindTexture(&tex), nullptr);
        EXPECT_FALSE(gt.HitTest(inside));

        tc.show(gt, true);
        Frame();
        EXPECT_NE(drawList().FindTexture(&tex), nullptr);
        EXPECT_TRUE(gt.HitTest(inside));
        world.Destroy(gt.gameObject());
    }
}

TEST_F(GuiTest, GuiTextSitsOnItsAnchorPoint) {
    GuiText& text = Add<GuiText>("score");
    text.text = "2 - 1";
    text.fontSize = 40;
    text.anchor = TextAnchor::UpperCenter;
    text.pixelOffset = {0, -10};
    text.transform().SetPosition({0.5f, 1.0f, 0});
    Frame();
    const DrawCommand* c = drawList().FindText("2 - 1");
    ASSERT_NE(c, nullptr);
    ExpectRect(c->rect, {400, 10, 0, 0});
    EXPECT_EQ(c->alignment, TextAnchor::UpperCenter);
    EXPECT_EQ(c->fontSize, 40);
}

TEST_F(GuiTest, RetainedElementsDrawFirstInCreationOrder) {
    const Texture back("back", 4, 4);
    const Texture front("front", 4, 4);
    GuiProbe& probe = Add<GuiProbe>("probe");  // created first, still draws over the retained ones
    probe.draw = [](Gui& gui) { gui.Label(kLabelRect, "over", GuiStyle{}); };
    Add<GuiTexture>("back").texture = &back;
    Add<GuiTexture>("front").texture = &front;
    Frame();
    ASSERT_EQ(drawList().size(), 3u);
    EXPECT_EQ(drawList()[0].texture, &back);
    EXPECT_EQ(drawList()[1].texture, &front);
    EXPECT_EQ(drawList()[2].text, "over");
}

TEST_F(GuiTest, SliderFollowsTheFingerFromMinToMax) {
    UiSlider& slider = Add<UiSlider>("volume");
    slider.rect = {100, 300, 200, 20};
    slider.SetRange(10, 20);
    std::vector<float> reported;
    slider.onValueChanged = [&](float v) { reported.push_back(v); };
    Frame();
    EXPECT_EQ(slider.value(), 10.0f);

    struct Step {
        float x;
        float value;
    };
    const Step drag[] = {{100, 10}, {150, 12.5f}, {200, 15}, {300, 20}, {380, 20}, {250, 17.5f}};
    Press(0, {drag[0].x, 310});
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), drag[0].value);
    for (const Step& s : drag) {
        SCOPED_TRACE(s.x);
        Move(0, {s.x, 400});  // the finger may leave the track once it holds the slider
        Frame();
        EXPECT_FLOAT_EQ(slider.value(), s.value);
    }
    Release(0, {300, 400});
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 20.0f);
    EXPECT_EQ(reported, (std::vector<float>{12.5f, 15, 20, 17.5f, 20}));
    const ScreenRect handle = slider.handleRect();
    EXPECT_FLOAT_EQ(handle.x + handle.width / 2, slider.rect.xMax());
    ExpectRect(drawList()[0].rect, slider.rect);
    ExpectRect(drawList()[1].rect, handle);
}

TEST_F(GuiTest, SliderIgnoresTouchesItShouldNotTake) {
    struct Case {
        const char* name;
        std::function<void(UiSlider&)> setUp;
        Vec2 press;
    };
    const Case cases[] = {
        {"press off the track", [](UiSlider&) {}, {100, 400}},
        {"not interactable", [](UiSlider& s) { s.interactable = false; }, {150, 310}},
        {"hidden", [](UiSlider& s) { s.SetEnabled(false); }, {150, 310}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        UiSlider& slider = Add<UiSlider>("slider");
        slider.rect = {100, 300, 200, 20};
        tc.setUp(slider);
        Press(0, tc.press);
        Frame();
        Move(0, {300, 310});
        Frame();
        Release(0, {300, 310});
        Frame();
        EXPECT_EQ(slider.value(), 0.0f);
        world.Destroy(slider.gameObject());
    }
}

TEST_F(GuiTest, UiButtonCallsOnClickOnceOnReleaseInside) {
    const TapCase cases[] = {
        {"release inside", kInFirstOnly, kInFirstOnly, 1, 0},
        {"release outside", kInFirstOnly, kOutside, 0, 0},
        {"press outside", kOutside, kInFirstOnly, 0, 0},
    };
    for (const TapCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        UiButton& button = Add<UiButton>("play");
        button.rect = kFirstRect;
        button.label = "Play";
        int clicks = 0;
        button.onClick = [&] { ++clicks; };
        Tap(tc.press, tc.release);
        Frame();
        EXPECT_EQ(clicks, tc.firstClicks);
        const DrawCommand* text = drawList().FindText("Play");
        ASSERT_NE(text, nullptr);
        ExpectRect(text->rect, kFirstRect);
        world.Destroy(button.gameObject());
    }
}

TEST_F(GuiTest, RetainedButtonTakesThePressBeforeImmediateButtons) {
    for (const HideCase& tc : kHideCases) {
        for (const bool visible : {true, false}) {
            SCOPED_TRACE(std::string(tc.name) + (visible ? " shown" : " hidden"));
            ButtonPanel& panel = Add<ButtonPanel>("panel");
            UiButton& retained = Add<UiButton>("retained");
            retained.rect = kFirstRect;
            int retainedClicks = 0;
            retained.onClick = [&] { ++retainedClicks; };
            tc.show(retained, visible);
            Tap(kInFirstOnly, kInFirstOnly);
            EXPECT_EQ(retainedClicks, visible ? 1 : 0);
            EXPECT_EQ(panel.firstClicks, visible ? 0 : 1);
            world.Destroy(panel.gameObject());
            world.Destroy(retained.gameObject());
        }
    }
}

TEST_F(GuiTest, RetainedButtonHiddenWhilePressedLosesThePress) {
    UiButton& button = Add<UiButton>("play");
    button.rect = kFirstRect;
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    Press(0, kInFirstOnly);
    Frame();
    button.SetEnabled(false);
    Frame();
    button.SetEnabled(true);
    Release(0, kInFirstOnly);
    Frame();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
