// The GUI as drawn: labels inside their rects where their alignment says, textures stretched
// over their rects the right way up and tinted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/gui/gui.hpp"
#include "engine/resources/resources.hpp"
#include "tests/backend/backend_fixture.hpp"

namespace engine::backend_test {
namespace {

// Draws one label with the given alignment.
class LabelDrawer : public Component {
public:
    ScreenRect rect;
    GuiStyle style;
    void OnGUI() override { world().gui().Label(rect, "Goal 1", style); }
};

struct InkBox {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
    void Add(int x, int y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        ++count;
    }
};

// Where the picture's yellow text lies.
InkBox YellowInk(const Picture& picture) {
    InkBox ink;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = picture.At(x, y);
            if (c.r > 150 && c.g > 150 && c.b < 100) ink.Add(x, y);
        }
    }
    return ink;
}

class TextTest : public BackendTest, public ::testing::WithParamInterface<TextAnchor> {};

TEST_P(TextTest, ALabelIsDrawnInItsRectWhereItsAlignmentSays) {
    const ScreenRect rect{20, 20, 280, 140};
    auto& drawer = world_.CreateObject("hud").AddComponent<LabelDrawer>();
    drawer.rect = rect;
    drawer.style.fontSize = 28;
    drawer.style.textColor = {1, 1, 0, 1};
    drawer.style.alignment = GetParam();
    const Picture picture = Render("text.png");
    ASSERT_TRUE(picture.loaded());

    const InkBox ink = YellowInk(picture);
    ASSERT_GT(ink.count, 100) << "yellow text was drawn";
    EXPECT_GE(ink.minX, rect.x - 2);
    EXPECT_LE(ink.maxX, rect.xMax() + 2);
    EXPECT_GE(ink.minY, rect.y - 2);
    EXPECT_LE(ink.maxY, rect.yMax() + 2);
    const float cx = (ink.minX + ink.maxX) / 2.0f;
    const float cy = (ink.minY + ink.maxY) / 2.0f;
    switch (GetParam()) {
        case TextAnchor::UpperLeft:
            EXPECT_LT(ink.minX, rect.x + 8);
            EXPECT_LT(ink.minY, rect.y + 12);
            break;
        case TextAnchor::MiddleCenter:
            EXPECT_NEAR(cx, rect.x + rect.width / 2, 6);
            EXPECT_NEAR(cy, rect.y + rect.height / 2, 8);
            break;
        case TextAnchor::LowerRight:
            EXPECT_GT(ink.maxX, rect.xMax() - 8);
            EXPECT_GT(ink.maxY, rect.yMax() - 14);
            break;
        default: FAIL() << "no expectation for this alignment";
    }
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextTest,
                         ::testing::Values(TextAnchor::UpperLeft, TextAnchor::MiddleCenter,
                                           TextAnchor::LowerRight));

// A label too long for its rect: with shrinkToFit it keeps inside, clear of the edges (a button's
// art ends short of its rect), centred; without, it runs out.
TEST_F(BackendTest, TextThatShrinksToFitStaysInsideItsRect) {
    for (const bool shrink : {true, false}) {
        SCOPED_TRACE(shrink ? "shrinks" : "does not shrink");
        const ScreenRect rect{100, 40, 90, 60};
        auto& drawer = world_.CreateObject("hud").AddComponent<LabelDrawer>();
        drawer.rect = rect;
        drawer.style.fontSize = 60;
        drawer.style.textColor = {1, 1, 0, 1};
        drawer.style.alignment = TextAnchor::MiddleCenter;
        drawer.style.shrinkToFit = shrink;
        const Picture picture = Render(shrink ? "shrunk.png" : "overflow.png");
        ASSERT_TRUE(picture.loaded());
        const InkBox ink = YellowInk(picture);
        ASSERT_GT(ink.count, 50) << "yellow text was drawn";
        if (shrink) {
            EXPECT_GE(ink.minX, rect.x + 6);
            EXPECT_LE(ink.maxX, rect.xMax() - 6);
            EXPECT_NEAR((ink.minX + ink.maxX) / 2.0f, rect.x + rect.width / 2, 4);
        } else {
            EXPECT_LT(ink.minX, rect.x - 10);
        }
        world_.Destroy(drawer.gameObject());
    }
}

// Draws the test texture over a rect with a tint.
class TextureDrawer : public Component {
public:
    Vec4 tint{1.0f};
    void OnGUI() override {
        world().gui().color = tint;
        world().gui().DrawTexture({40, 30, 120, 100}, world().resources().Load<Texture>("hud/halves"));
    }
};

struct TintCase {
    const char* name;
    float alpha;
};

class TextureTest : public BackendTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TextureTest, ATextureIsStretchedOverItsRectTopUpAndTinted) {
    // 4 x 4 pixels: the top half red, the bottom half blue.
    RgbaImage halves{4, 4, {}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            halves.pixels.insert(halves.pixels.end(), {static_cast<unsigned char>(y < 2 ? 255 : 0), 0,
                                                       static_cast<unsigned char>(y < 2 ? 0 : 255), 255});
        }
    }
    std::filesystem::create_directories(dir_ / "textures" / "hud");
    ASSERT_EQ("", SavePng(PathFor("textures/hud/halves.png"), halves));
    world_.CreateObject("hud").AddComponent<TextureDrawer>().tint = {1, 1, 1, GetParam().alpha};

    const Picture picture = Render("texture.png");
    ASSERT_TRUE(picture.loaded());
    const Rgb background = picture.At(5, 5);
    const Rgb top = picture.At(100, 40);
    const Rgb bottom = picture.At(100, 120);
    const float a = GetParam().alpha;
    EXPECT_NEAR(top.r, 255 * a + background.r * (1 - a), 6);
    EXPECT_NEAR(top.b, background.b * (1 - a), 6);
    EXPECT_NEAR(bottom.b, 255 * a + background.b * (1 - a), 6);
    EXPECT_NEAR(bottom.r, background.r * (1 - a), 6);
    EXPECT_EQ(picture.At(170, 80).brightness(), background.brightness()) << "nothing outside the rect";
    const Texture* texture = world_.resources().Load<Texture>("hud/halves");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 4);
}

// Draws the checker texture at its own size and at a fifth of it.
class CheckerDrawer : public Component {
public:
    void OnGUI() override {
        const Texture* checker = world().resources().Load<Texture>("hud/checker");
        world().gui().DrawTexture({20, 20, 64, 64}, checker);
        world().gui().DrawTexture({120, 20, 13, 13}, checker);
    }
};

TEST_F(BackendTest, APictureDrawnSmallIsSmoothedAndOneAtItsSizeStaysSharp) {
    // 64 x 64 pixels, black and white alternating one by one.
    RgbaImage checker{64, 64, {}};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const unsigned char v = (x + y) % 2 == 0 ? 255 : 0;
            checker.pixels.insert(checker.pixels.end(), {v, v, v, 255});
        }
    }
    std::filesystem::create_directories(dir_ / "textures" / "hud");
    ASSERT_EQ("", SavePng(PathFor("textures/hud/checker.png"), checker));
    world_.CreateObject("hud").AddComponent<CheckerDrawer>();

    const Picture picture = Render("checker.png");
    ASSERT_TRUE(picture.loaded());
    int sharp = 0;
    for (int y = 30; y < 74; ++y) {
        for (int x = 30; x < 74; ++x) {
            const int v = picture.At(x, y).brightness();
            if (v < 3 * 40 || v > 3 * 215) ++sharp;
        }
    }
    EXPECT_GT(sharp, 44 * 44 * 9 / 10) << "at its own size each pixel is black or white";
    for (int y = 21; y < 32; ++y) {
        for (int x = 121; x < 132; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_NEAR(picture.At(x, y).brightness(), 3 * 128, 3 * 40) << "five pixels to one blend to grey";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tints, TextureTest,
                         ::testing::Values(TintCase{"Opaque", 1.0f}, TintCase{"Half", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::backend_test

namespace engine::backend_test {
namespace {

// Shows a texture only from its third frame on, and deletes its file in the second.
class LateTextureDrawer : public Component {
public:
    std::filesystem::path file;
    int frames = 0;
    void Update() override {
        if (++frames == 3) std::filesystem::remove(file);
    }
    void OnGUI() override {
        if (frames >= 4)
            world().gui().DrawTexture({40, 30, 120, 100}, world().resources().Load<Texture>("hud/late"));
    }
};

TEST_F(BackendTest, ATextureIsUploadedInvisiblyBeforeItsFirstUse) {
    RgbaImage red{4, 4, {}};
    for (int i = 0; i < 16; ++i) red.pixels.insert(red.pixels.end(), {255, 0, 0, 255});
    std::filesystem::create_directories(dir_ / "textures" / "hud");
    ASSERT_EQ("", SavePng(PathFor("textures/hud/late.png"), red));
    // Known by its size only, as a scene holds it before the renderer reads the file.
    world_.resources().Add(std::make_unique<Texture>("hud/late", 4, 4));
    LateTextureDrawer& drawer = world_.CreateObject("hud").AddComponent<LateTextureDrawer>();
    drawer.file = dir_ / "textures" / "hud" / "late.png";

    const Picture before = Render("before.png", 1);
    ASSERT_TRUE(before.loaded());
    EXPECT_EQ(before.At(0, 0).brightness(), before.At(5, 5).brightness()) << "the upload left no mark";

    const Picture shown = Render("shown.png", 4);
    ASSERT_TRUE(shown.loaded());
    EXPECT_GT(shown.At(100, 80).r, 200) << "drawn from what was read before the file went";
    EXPECT_LT(shown.At(100, 80).g, 60);
}

}  // namespace
}  // namespace engine::backend_test
