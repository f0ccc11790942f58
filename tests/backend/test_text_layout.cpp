// Text layout on the real default font; no GL context is needed to lay text out.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/sdl_gles/font_atlas.hpp"
#include "engine/backend/sdl_gles/gui_painter.hpp"
#include "engine/backend/sdl_gles/text_layout.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

struct Utf8Case {
    const char* text;
    std::u32string expected;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, DecodesCodePoints) { EXPECT_EQ(DecodeUtf8(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Test,
                         ::testing::Values(Utf8Case{"Goal", U"Goal"}, Utf8Case{"caf\xc3\xa9", U"caf\u00e9"},
                                           Utf8Case{"\xe2\x82\xac"
                                                    "5",
                                                    U"\u20ac5"},
                                           Utf8Case{"\xf0\x9f\x8f\x86", U"\U0001F3C6"},
                                           Utf8Case{"a\xff"
                                                    "b",
                                                    U"a\uFFFDb"},
                                           Utf8Case{"\xe2\x82", U"\uFFFD\uFFFD"}));

struct Bounds {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    float cx() const { return (minX + maxX) / 2; }
    float cy() const { return (minY + maxY) / 2; }
};

Bounds Of(const std::vector<GlyphQuad>& quads) {
    Bounds b;
    for (const GlyphQuad& q : quads) {
        b.minX = std::min(b.minX, q.rect.x), b.maxX = std::max(b.maxX, q.rect.xMax());
        b.minY = std::min(b.minY, q.rect.y), b.maxY = std::max(b.maxY, q.rect.yMax());
    }
    return b;
}

class TextLayoutTest : public ::testing::Test {
protected:
    FontAtlas& Atlas(int size) {
        FontAtlas* atlas = fonts_.Get(GuiPainter::kDefaultFont, size);
        EXPECT_NE(atlas, nullptr);
        return *atlas;
    }
    Log log_;
    FontCache fonts_{log_};
};

// Horizontal share (0 left, 0.5 centre, 1 right) and vertical share of each anchor.
struct AnchorCase {
    TextAnchor anchor;
    float h;
    float v;
};

class AnchorTest : public TextLayoutTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, TextSitsInItsRectByItsAlignment) {
    constexpr int kSize = 24;
    const ScreenRect rect{100, 100, 200, 100};
    const Bounds b = Of(LayoutText(Atlas(kSize), "Hello", rect, GetParam().anchor));
    ASSERT_LT(b.minX, b.maxX);
    EXPECT_GE(b.minX, rect.x);
    EXPECT_LE(b.maxX, rect.xMax());
    EXPECT_GE(b.minY, rect.y);
    EXPECT_LE(b.maxY, rect.yMax());
    // Where the ink sits, allowing for side bearings and the room kept for descenders.
    const float wantX = rect.x + GetParam().h * rect.width;
    const float edgeX = GetParam().h == 0.0f ? b.minX : GetParam().h == 1.0f ? b.maxX : b.cx();
    EXPECT_NEAR(edgeX, wantX, 3.0f);
    const float wantY = rect.y + GetParam().v * rect.height;
    const float edgeY = GetParam().v == 0.0f ? b.minY : GetParam().v == 1.0f ? b.maxY : b.cy();
    EXPECT_NEAR(edgeY, wantY, 0.35f * kSize);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTest,
    ::testing::Values(AnchorCase{TextAnchor::UpperLeft, 0, 0}, AnchorCase{TextAnchor::UpperCenter, 0.5f, 0},
                      AnchorCase{TextAnchor::UpperRight, 1, 0}, AnchorCase{TextAnchor::MiddleLeft, 0, 0.5f},
                      AnchorCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                      AnchorCase{TextAnchor::MiddleRight, 1, 0.5f}, AnchorCase{TextAnchor::LowerLeft, 0, 1},
                      AnchorCase{TextAnchor::LowerCenter, 0.5f, 1},
                      AnchorCase{TextAnchor::LowerRight, 1, 1}));

TEST_F(TextLayoutTest, AZeroSizeRectIsAnAnchorPoint) {
    const Bounds b = Of(LayoutText(Atlas(20), "KICK OFF", {160, 90, 0, 0}, TextAnchor::MiddleCenter));
    EXPECT_NEAR(b.cx(), 160, 3);
    EXPECT_NEAR(b.cy(), 90, 5);
}

TEST_F(TextLayoutTest, LinesStackDownAndAreEachCentred) {
    FontAtlas& atlas = Atlas(20);
    const std::vector<GlyphQuad> quads =
        LayoutText(atlas, "WWWWWW\nI", {0, 0, 300, 200}, TextAnchor::UpperCenter);
    ASSERT_EQ(quads.size(), 7u);
    const GlyphQuad& i = quads.back();
    EXPECT_NEAR(i.rect.x + i.rect.width / 2, 150, 3);
    EXPECT_NEAR(i.rect.yMax() - quads.front().rect.yMax(), atlas.lineHeight(), 1.5f);
}

TEST_F(TextLayoutTest, GlyphsNeverShareAtlasPixelsAsTheAtlasGrows) {
    FontAtlas& atlas = Atlas(64);
    const int startSide = atlas.side();
    std::string text;
    for (char c = '!'; c <= '~'; ++c) text += c;
    for (char32_t c = 0xC0; c <= 0xFF; ++c) {  // Latin-1 letters, as UTF-8
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    const std::vector<GlyphQuad> quads = LayoutText(atlas, text, {0, 0, 0, 0}, TextAnchor::UpperLeft);
    ASSERT_GT(atlas.side(), startSide) << "the test needs the atlas to grow";
    const float side = static_cast<float>(atlas.side());
    for (std::size_t a = 0; a < quads.size(); ++a) {
        EXPECT_GE(quads[a].uv0.x, 0);
        EXPECT_GE(quads[a].uv0.y, 0);
        EXPECT_LE(quads[a].uv1.x, side);
        EXPECT_LE(quads[a].uv1.y, side);
        for (std::size_t b = a + 1; b < quads.size(); ++b) {
            const bool apart = quads[a].uv1.x <= quads[b].uv0.x || quads[b].uv1.x <= quads[a].uv0.x ||
                               quads[a].uv1.y <= quads[b].uv0.y || quads[b].uv1.y <= quads[a].uv0.y;
            ASSERT_TRUE(apart) << "glyphs " << a << " and " << b << " overlap in the atlas";
        }
    }
}

TEST_F(TextLayoutTest, AnUnreadableFontIsReportedOnceAndDrawsNothing) {
    EXPECT_EQ(fonts_.Get("no/such/font.ttf", 16), nullptr);
    EXPECT_EQ(fonts_.Get("no/such/font.ttf", 16), nullptr);
    EXPECT_EQ(log_.errorCount(), 1u);
}

}  // namespace
}  // namespace engine
