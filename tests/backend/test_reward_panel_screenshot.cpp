// The desktop's reward panel drawn over the real match, at a window's size and a phone's: the
// game dimmed behind it, the panel framed in gold in the middle, its text on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/scenes.hpp"
#include "engine/backend/sdl_gles/window_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/desktop_reward_panel.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/host/host_names.hpp"
#include "game/process_statics.hpp"

namespace engine {
namespace {

struct Size {
    int width, height;
};

struct Shot {
    RgbaImage frame;
    ScreenRect panel;
    ScreenRect button;
    bool countdownShown = false;
};

// Set TOUCHLINE_KEEP_PICTURES to a folder to look at the frames the tests read.
std::string KeptPicturePath(Size size) {
    const char* folder = std::getenv("TOUCHLINE_KEEP_PICTURES");
    if (folder == nullptr) return {};
    return std::string(folder) + "/reward_panel_" + std::to_string(size.width) + "x" +
           std::to_string(size.height) + ".png";
}

// The rewarded advert asked for at the kick-off; a second and a half later, the picture.
Shot RenderPanel(Size size) {
    touchline::ResetProcessStatics();
    World world;
    const std::string assetRoot = FindAssetRoot(nullptr).string();
    InstallAssetLoaders(world.resources(), assetRoot);
    content::RegisterScenes(world);
    DesktopRewardPanel* panel =
        DesktopRewardPanel::Install(world, touchline::host_names::kReceiver, touchline::host_names::kReward);
    world.scenes().LoadScene(content::kMatchScene);
    world.Frame(0.0f);
    Shot shot;
    WindowBackend backend(world, WindowOptions::Hidden(size.width, size.height, assetRoot));
    constexpr int kFrames = 92;
    for (int i = 0; i < kFrames; ++i) {
        backend.PumpEvents();
        if (i == 2) world.host().CallStatic("callAD2");
        if (i == kFrames - 1) backend.renderer().CaptureNextFrame(KeptPicturePath(size));
        backend.Frame(1.0f / 60.0f);
    }
    shot.frame = backend.renderer().capturedFrame();
    shot.panel = panel->PanelRect();
    shot.button = panel->CloseButtonRect();
    shot.countdownShown = world.gui().drawList().FindText("Reward (desktop): +100 gold in 2...") != nullptr;
    return shot;
}

struct Rgb {
    int r, g, b;
};
Rgb At(const RgbaImage& image, float x, float y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

// The panel in the middle, framed in gold on its dark fill, the game dimmed round it.
void CheckPanel(Size size) {
    const Shot shot = RenderPanel(size);
    ASSERT_EQ(shot.frame.width, size.width) << "no frame was captured";
    EXPECT_TRUE(shot.countdownShown);
    const ScreenRect& p = shot.panel;
    EXPECT_NEAR(p.x + p.width / 2, size.width / 2.0f, 1.0f);
    EXPECT_NEAR(p.y + p.height / 2, size.height / 2.0f, 1.0f);
    EXPECT_GT(p.height, size.height * 0.3f) << "big enough to read on a phone";

    const Rgb edge = At(shot.frame, p.x + p.width * 0.3f, p.y - 1.0f);
    EXPECT_GT(edge.r, 200);
    EXPECT_GT(edge.g, 160);
    EXPECT_LT(edge.b, 100) << "a gold frame";
    const Rgb inside = At(shot.frame, p.x + 6.0f, p.y + p.height * 0.5f);
    EXPECT_LT(inside.r, 50);
    EXPECT_LT(inside.g, 50);
    EXPECT_LT(inside.b, 70) << "the panel's dark fill";
    // The pitch beside the panel is at most dimly seen.
    const Rgb corner = At(shot.frame, 4.0f, size.height * 0.5f);
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 120) << "dimmed";
    const Rgb button = At(shot.frame, shot.button.x + 4.0f, shot.button.y + shot.button.height * 0.5f);
    EXPECT_GT(button.b, inside.b) << "the button stands out from the panel";
}

TEST(RewardPanelScreenshot, AtASmallWindowsSize) { CheckPanel({800, 480}); }
TEST(RewardPanelScreenshot, AtTheWindowsSize) { CheckPanel({1280, 720}); }
TEST(RewardPanelScreenshot, AtAPhonesSize) { CheckPanel({2400, 1080}); }

}  // namespace
}  // namespace engine
