// The front end rendered offscreen at a small 800x480, a 4:3 1024x768, a desktop's 1280x720 and a
// phone's 2400x1080: each page and overlay, checked where a player looks first. Set
// TOUCHLINE_KEEP_PICTURES to a folder to keep the frames (menu_<view>_<width>x<height>.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/backend/sdl_gles/window_backend.hpp"
#include "engine/resources/asset_files.hpp"
#include "tests/support/menu_test_context.hpp"

namespace touchline::testing {
namespace {

using menu_layout::kHomeRow;
using menu_layout::kOpponentRow;

struct Rgb {
    int r, g, b;
};

struct View {
    const char* name;
    std::function<void(MenuTestContext&, Menu&)> show;
    // What must show, and where: true when the frame reads as it should.
    std::function<bool(const engine::RgbaImage&, const menu_layout::MenuRects&)> check;
};

Rgb At(const engine::RgbaImage& image, float x, float y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

// The share of the rect's pixels that pass the test, sampled on a grid.
float Share(const engine::RgbaImage& image, const engine::ScreenRect& r,
            const std::function<bool(Rgb)>& test) {
    int seen = 0, hit = 0;
    for (int j = 1; j < 20; ++j) {
        for (int i = 1; i < 20; ++i) {
            ++seen;
            hit += test(At(image, r.x + r.width * i / 20.0f, r.y + r.height * j / 20.0f)) ? 1 : 0;
        }
    }
    return static_cast<float>(hit) / static_cast<float>(seen);
}

bool Bright(Rgb c) { return c.r + c.g + c.b > 300; }
bool Red(Rgb c) { return c.r > 150 && c.r > c.g + 80 && c.r > c.b + 80; }

const View kViews[] = {
    {"title", [](MenuTestContext&, Menu&) {},
     [](const engine::RgbaImage& image, const menu_layout::MenuRects& r) {
         // TOUCHLINE in light letters across the top third.
         const engine::ScreenRect band{r.full.width * 0.3f, r.full.height * 0.15f, r.full.width * 0.4f,
                                       r.full.height * 0.12f};
         return Share(image, band, Bright) > 0.15f;
     }},
    {"matchup", [](MenuTestContext&, Menu&) { Menu::flag = 0; },
     [](const engine::RgbaImage& image, const menu_layout::MenuRects& r) {
         // Germany's flag: black, red and gold bands, undimmed; the white NEXT label.
         const engine::ScreenRect de = r.tiles[kOpponentRow][0];
         return Share(image, de, Red) > 0.15f && Share(image, r.forward, Bright) > 0.03f;
     }},
    {"matchup_page1", [](MenuTestContext&, Menu& m) { Menu::flag = 0, m.pagea = 1, m.pageb = 1; },
     [](const engine::RgbaImage& image, const menu_layout::MenuRects& r) {
         // Dimmed: Korea's white field shows only grey.
         return Share(image, r.tiles[kOpponentRow][0], Bright) < 0.05f;
     }},
    {"formation", [](MenuTestContext&, Menu&) { Menu::flag = 1; },
     [](const engine::RgbaImage& image, const menu_layout::MenuRects& r) {
         // The framed first tile: the red-orange frame along its edge.
         const engine::ScreenRect edge{r.formations[0].x, r.formations[0].y, r.formations[0].width, 8.0f};
         return Share(image, edge, Red) > 0.2f && Share(image, r.forward, Bright) > 0.03f;
     }},
    {"options",
     [](MenuTestContext& ctx, Menu& m) {
         Menu::flag = 1;
         m.timess->SetValue(0.6f);
         m.diff_slide->SetValue(0.3f);
         ctx.Click(ctx.rects().optionsButton);
     },
     [](const engine::RgbaImage& image, const menu_layout::MenuRects& r) {
         // The panel covers the centre where the formation tiles were.
         return Share(image, r.formations[1], Red) < 0.02f;
     }},
    {"instructions", [](MenuTestContext&, Menu& m) { Menu::flag = 0, m.show_instruct = 1; },
     [](const engine::RgbaImage& image, const menu_layout::MenuRects& r) {
         return Share(image, r.instructions, Bright) > 0.02f &&
                Share(image, r.tiles[kHomeRow][0], Red) < 0.02f;
     }},
    {"no_gold",
     [](MenuTestContext& ctx, Menu&) {
         Menu::flag = 0;
         ctx.Frames(1);
         ctx.Click(ctx.rects().tiles[kHomeRow][3]);  // England, 200 gold, with 120
     },
     [](const engine::RgbaImage& image, const menu_layout::MenuRects& r) {
         // NO MORE GOLDENS! in red on the light panel.
         return Share(image, r.noGoldLine, Red) > 0.03f;
     }},
    {"quit_notice",
     [](MenuTestContext& ctx, Menu&) {
         Menu::flag = 0;
         ctx.Frames(1);
         ctx.PressKey(engine::KeyCode::Escape);
     },
     [](const engine::RgbaImage& image, const menu_layout::MenuRects& r) {
         return Share(image, r.quitNotice, Bright) > 0.03f;
     }},
    {"loading", [](MenuTestContext&, Menu& m) { Menu::flag = 2, m.progr = 60; },
     [](const engine::RgbaImage& image, const menu_layout::MenuRects& r) {
         // The bar's fill, teal, 60 pixels above the bottom edge, reaching past the middle.
         const float y = r.full.height - 60.0f;
         const Rgb left = At(image, r.full.width * 0.45f, y);
         return left.g > 120 && left.b > 100 && left.r < 100;
     }},
};

class MenuScreenshot : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MenuScreenshot, EveryPageAndOverlayReadsAsItShould) {
    const auto [width, height] = GetParam();
    MenuTestContext::Options options;
    options.width = width;
    options.height = height;
    options.ints = {{"golden", 120}, {"baxi", 1}, {"Mexico_lock", 1}};
    MenuTestContext ctx(options);
    const std::string assetRoot = engine::FindAssetRoot(nullptr).string();
    engine::WindowBackend backend(ctx.world(), engine::WindowOptions::Hidden(width, height, assetRoot));
    const char* keep = std::getenv("TOUCHLINE_KEEP_PICTURES");
    for (const View& view : kViews) {
        SCOPED_TRACE(view.name);
        Menu& menu = *ctx.menu();
        Menu::flag = -1;
        Menu::showmessage = 0;
        menu.show_instruct = 0;
        menu.pagea = menu.pageb = 0;
        menu.progr = 0;
        menu.diss();
        menu.Sliderload->SetActive(false);
        view.show(ctx, menu);
        const std::string file = keep == nullptr
                                     ? std::string()
                                     : std::string(keep) + "/menu_" + view.name + "_" +
                                           std::to_string(width) + "x" + std::to_string(height) + ".png";
        for (int i = 0; i < 3; ++i) {
            backend.PumpEvents();
            if (i == 2) backend.renderer().CaptureNextFrame(file);
            backend.Frame(MenuTestContext::kDt);
        }
        const engine::RgbaImage& frame = backend.renderer().capturedFrame();
        ASSERT_EQ(frame.width, width);
        ASSERT_EQ(frame.height, height);
        EXPECT_TRUE(view.check(frame, ctx.rects()));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuScreenshot,
                         ::testing::Values(std::pair{800, 480}, std::pair{1024, 768}, std::pair{1280, 720},
                                           std::pair{2400, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace touchline::testing
