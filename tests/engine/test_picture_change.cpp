// A frame's picture fingerprint: any change to what the GUI draws changes it, the same list
// gives the same one, and a picture the screen lost is drawn again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/gui/draw_list.hpp"
#include "engine/render/picture_change.hpp"

namespace engine {
namespace {

// Starts a new fingerprint each time, so the value depends on this list alone.
std::uint64_t FingerprintOf(const DrawList& list) {
    PictureFingerprint f;
    f.Add(list);
    return f.value();
}

// A texture and a label, as a menu page draws them; `change` alters one thing of it.
DrawList Page(
    const std::function<void(ScreenRect&, std::string&, GuiStyle&, Vec4&, const Texture*&)>& change) {
    ScreenRect rect{10, 20, 100, 40};
    std::string text = "START";
    GuiStyle style;
    style.fontSize = 24;
    Vec4 tint{1.0f};
    // Only the address counts. No texture lies there, so neither the list nor the fingerprint may
    // read through this pointer.
    static const Texture* const kImage = reinterpret_cast<const Texture*>(0x1000);
    const Texture* image = kImage;
    // An empty function leaves the page as it is, which gives the reference picture. The change
    // comes before either command is added, so a new rect or tint reaches both the texture and the
    // label, while the image reaches only the first and the text and style only the second.
    if (change) change(rect, text, style, tint, image);
    DrawList list;
    list.AddTexture(rect, image, tint);
    list.AddText(rect, text, style, tint);
    return list;
}

TEST(PictureFingerprint, TheSameListGivesTheSameFingerprintAndEveryChangeAnother) {
    const std::uint64_t page = FingerprintOf(Page({}));
    // The second page is built anew with its own string, so equal values mean that the contents
    // count and not where they are stored.
    EXPECT_EQ(FingerprintOf(Page({})), page);
    struct Case {
        std::string name;
        std::function<void(ScreenRect&, std::string&, GuiStyle&, Vec4&, const Texture*&)> change;
    };
    // Each case alters one thing, some of them barely: "STARt" has the length of "START", so
    // comparing lengths would not be enough, and the added space draws no ink.
    const Case cases[] = {
        {"moved a pixel", [](ScreenRect& r, auto&, auto&, auto&, auto&) { r.x += 1.0f; }},
        {"grown", [](ScreenRect& r, auto&, auto&, auto&, auto&) { r.height += 0.5f; }},
        {"another text", [](auto&, std::string& t, auto&, auto&, auto&) { t = "STARt"; }},
        {"a longer text", [](auto&, std::string& t, auto&, auto&, auto&) { t += " "; }},
        {"another size", [](auto&, auto&, GuiStyle& s, auto&, auto&) { s.fontSize = 25; }},
        {"another colour", [](auto&, auto&, GuiStyle& s, auto&, auto&) { s.textColor.g = 0.9f; }},
        {"aligned otherwise",
         [](auto&, auto&, GuiStyle& s, auto&, auto&) { s.alignment = TextAnchor::MiddleCenter; }},
        {"shrunk to fit", [](auto&, auto&, GuiStyle& s, auto&, auto&) { s.shrinkToFit = true; }},
        {"faded", [](auto&, auto&, auto&, Vec4& tint, auto&) { tint.a = 0.5f; }},
        {"another image", [](auto&, auto&, auto&, auto&, const Texture*& t) { t = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(FingerprintOf(Page(c.change)), page);
    }
}

TEST(PictureFingerprint, TheOrderOfCommandsCounts) {
    DrawList first;
    first.AddTexture({0, 0, 10, 10}, nullptr, Vec4(1.0f));
    first.AddTexture({5, 5, 10, 10}, nullptr, Vec4(0.5f));
    DrawList swapped;
    swapped.AddTexture({5, 5, 10, 10}, nullptr, Vec4(0.5f));
    swapped.AddTexture({0, 0, 10, 10}, nullptr, Vec4(1.0f));
    // The two rectangles overlap, so the order decides which lies on top. Adding up separate
    // hashes of the commands would give both lists the same value.
    EXPECT_NE(FingerprintOf(first), FingerprintOf(swapped));
    EXPECT_NE(FingerprintOf(first), FingerprintOf(DrawList{}));
}

TEST(PictureChange, DiffersUntilPresentedAndAgainOnceForgotten) {
    PictureChange change;
    EXPECT_TRUE(change.Differs(7)) << "nothing presented yet";
    change.Presented(7);
    EXPECT_FALSE(change.Differs(7));
    EXPECT_TRUE(change.Differs(8));
    // After this even the value presented last counts as different, as at the start. Otherwise an
    // unchanged page would not be drawn again on a screen that has lost it.
    change.Forget();
    EXPECT_TRUE(change.Differs(7)) << "the screen lost its picture";
}

}  // namespace
}  // namespace engine
