// The real match scene rendered offscreen, checked the way a person looks at it: a green pitch
// with its white markings where they lie, both sides in their shirts and the score bar on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "content/match/pitch_geometry.hpp"
#include "content/match/stadium_parts.hpp"
#include "content/scenes.hpp"
#include "engine/backend/sdl_gles/window_backend.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/common/tags.hpp"
#include "game/frontend/menu.hpp"
#include "game/presentation/changmetre.hpp"
#include "game/process_statics.hpp"

namespace engine {
namespace {

namespace tags = touchline::tags;
namespace pitch = content::pitch;

// The window's own default size, at which the HUD is laid out as designed.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// A second and a half into the match: the kick-off is under way, both sides spread out round
// the centre circle.
constexpr int kFrames = 150;

struct Rgb {
    int r, g, b;
    int max() const { return std::max({r, g, b}); }
    int min() const { return std::min({r, g, b}); }
};

// The grass's hue, mown light or dark, in the sun or in a shadow.
bool IsGrass(Rgb c) {
    if (c.max() < 40 || c.g != c.max()) return false;
    const float chroma = static_cast<float>(c.max() - c.min());
    if (chroma < 0.25f * c.max()) return false;
    const float hue = 60.0f * (2.0f + static_cast<float>(c.b - c.r) / chroma);  // green is 120
    return hue > 80.0f && hue < 160.0f;
}

bool IsPaint(Rgb c) { return c.min() > 150 && c.max() - c.min() < 60; }

// The same colour under some light: the channels in the same proportions, bright enough to tell.
bool IsLitShade(Rgb c, Vec4 colour) {
    const float top = std::max({colour.r, colour.g, colour.b});
    if (c.max() < 60 || top <= 0.0f) return false;
    const float m = static_cast<float>(c.max());
    return std::abs(c.r / m - colour.r / top) < 0.18f && std::abs(c.g / m - colour.g / top) < 0.18f &&
           std::abs(c.b / m - colour.b / top) < 0.18f;
}

class MatchScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        touchline::ResetProcessStatics();
        world_ = std::make_unique<World>();
        world_->random().Seed(3);
        const std::string assetRoot = FindAssetRoot(nullptr).string();
        InstallAssetLoaders(world_->resources(), assetRoot);
        content::RegisterScenes(*world_);
        world_->scenes().LoadScene(content::kMatchScene);
        world_->Frame(0.0f);

        WindowBackend backend(*world_, WindowOptions::Hidden(kWidth, kHeight, assetRoot));
        for (int i = 0; i < kFrames; ++i) {
            backend.PumpEvents();
            if (i == kFrames - 1) backend.renderer().CaptureNextFrame(KeptPicturePath());
            backend.Frame(1.0f / 60.0f);
        }
        frame_ = backend.renderer().capturedFrame();
    }
    static void TearDownTestSuite() { world_.reset(); }

    // Set TOUCHLINE_KEEP_PICTURES to a folder to look at the frame the tests read.
    static std::string KeptPicturePath() {
        const char* folder = std::getenv("TOUCHLINE_KEEP_PICTURES");
        return folder == nullptr ? std::string() : std::string(folder) + "/match_screenshot.png";
    }

    void SetUp() override {
        ASSERT_EQ(frame_.width, kWidth) << "no frame was captured";
        ASSERT_EQ(frame_.height, kHeight);
    }

    // x right, y down from the top-left.
    static Rgb At(int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * frame_.width + x) * 4;
        return {frame_.pixels[i], frame_.pixels[i + 1], frame_.pixels[i + 2]};
    }

    // Under some picture or text of the HUD. A text command's rect may be only its anchor, so
    // text keeps a margin round it: its size up and down, its length across.
    static bool UnderHud(int x, int y) {
        for (const DrawCommand& c : world_->gui().drawList().commands()) {
            const bool text = c.kind == DrawCommand::Kind::Text;
            const float across = text ? static_cast<float>(c.fontSize * c.text.size()) : 0.0f;
            const float down = text ? static_cast<float>(c.fontSize) : 0.0f;
            if (x >= c.rect.x - across && x <= c.rect.xMax() + across && y >= c.rect.y - down &&
                y <= c.rect.yMax() + down) {
                return true;
            }
        }
        return false;
    }

    // Where a world point shows, in top-left pixels with a pixel's border round the picture, and
    // clear of the HUD; false when it does not show.
    static bool Visible(Vec3 world, int& x, int& y) {
        const Vec3 screen = Camera::Main(*world_)->WorldToScreenPoint(world);
        x = static_cast<int>(std::floor(screen.x));
        y = kHeight - 1 - static_cast<int>(std::floor(screen.y));
        return screen.z > 0.0f && x >= 2 && y >= 2 && x < kWidth - 2 && y < kHeight - 2 && !UnderHud(x, y);
    }

    static bool AnyNear(int x, int y, int reach, const std::function<bool(Rgb)>& test) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (test(At(x + dx, y + dy))) return true;
            }
        }
        return false;
    }

    // The centre of the part under `node` that casts the blob shadow: the torso, in the shirt.
    static void AddTorsos(const Transform& node, std::vector<Vec3>& out) {
        const MeshRenderer* part = node.gameObject().GetComponent<MeshRenderer>();
        if (part != nullptr && part->castsBlobShadow && !part->mesh->vertices.empty()) {
            Vec3 lo = part->mesh->vertices.front(), hi = lo;
            for (const Vec3& v : part->mesh->vertices) lo = glm::min(lo, v), hi = glm::max(hi, v);
            out.push_back(node.TransformPoint((lo + hi) * 0.5f));
        }
        for (const Transform* child : node.children()) AddTorsos(*child, out);
    }
    static std::vector<Vec3> Torsos(const char* tag) {
        std::vector<Vec3> out;
        for (GameObject* player : world_->FindGameObjectsWithTag(tag)) AddTorsos(player->transform(), out);
        return out;
    }

    static Vec4 ShirtOf(bool home) {
        const char* path =
            touchline::Changmetre::KitPath(home, home ? touchline::Menu::country : touchline::Menu::visit);
        const Material* kit = world_->resources().Load<Material>(path);
        return kit != nullptr ? kit->color : Vec4(-1.0f);
    }

    static inline std::unique_ptr<World> world_;
    static inline RgbaImage frame_;
};

TEST_F(MatchScreenshotTest, ThePitchsGreenFillsMostOfTheView) {
    int view = 0, grass = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (UnderHud(x, y)) continue;
            ++view;
            grass += IsGrass(At(x, y)) ? 1 : 0;
        }
    }
    ASSERT_GT(view, kWidth * kHeight / 3) << "the HUD leaves most of the view open";
    EXPECT_GT(grass, view * 7 / 10);
}

// Points along a marking, on the paint's surface.
struct Marking {
    const char* name;
    std::function<Vec3(float)> at;  // 0..1 along it
};

TEST_F(MatchScreenshotTest, TheHalfwayLineAndCentreCircleShowWhiteWhereTheyLie) {
    const float h = content::stadium::kMarkingHeight;
    const Marking markings[] = {
        {"halfway line", [h](float t) { return Vec3((2.0f * t - 1.0f) * pitch::kHalfWidth, h, 0.0f); }},
        {"centre circle",
         [h](float t) {
             const float a = 6.2831853f * t;
             return Vec3(pitch::kCentreCircleRadius * std::cos(a), h,
                         pitch::kCentreCircleRadius * std::sin(a));
         }},
    };
    for (const Marking& m : markings) {
        int seen = 0, white = 0;
        for (int i = 0; i < 200; ++i) {
            int x = 0, y = 0;
            if (!Visible(m.at(i / 200.0f), x, y)) continue;
            ++seen;
            white += AnyNear(x, y, 1, IsPaint) ? 1 : 0;
        }
        ASSERT_GT(seen, 20) << m.name << " is in view";
        // A player may stand on a line: most of it, not all, shows.
        EXPECT_GT(white, seen * 8 / 10) << m.name;
    }
}

TEST_F(MatchScreenshotTest, BothSidesWearTheirOwnShirts) {
    for (const bool home : {true, false}) {
        const Vec4 shirt = ShirtOf(home);
        ASSERT_GE(shirt.a, 0.0f) << "the kit material is loaded";
        int seen = 0, dressed = 0;
        for (const Vec3& torso : Torsos(home ? tags::kHomePlayer : tags::kAwayPlayer)) {
            int x = 0, y = 0;
            if (!Visible(torso, x, y)) continue;
            ++seen;
            dressed += AnyNear(x, y, 2, [&shirt](Rgb c) { return IsLitShade(c, shirt); }) ? 1 : 0;
        }
        ASSERT_GE(seen, 3) << (home ? "home" : "away") << " players in view";
        EXPECT_GE(dressed, seen - 1) << (home ? "home" : "away") << " shirts (one may be hidden)";
    }
}

TEST_F(MatchScreenshotTest, TheScoreBarWithTheClockIsDrawnAtTheTopCentre) {
    const DrawCommand* bar = world_->gui().drawList().FindTexture(world_->resources().Load<Texture>("score"));
    ASSERT_NE(bar, nullptr) << "the score bar is in the draw list";
    EXPECT_NEAR(bar->rect.x + bar->rect.width / 2, kWidth / 2.0f, kWidth / 20.0f);
    EXPECT_LT(bar->rect.yMax(), kHeight / 4.0f);

    // The bar is dark over the grass, with the light clock text in it. Its rounded, teal ends
    // are left out.
    const ScreenRect middle{bar->rect.x + bar->rect.width * 0.15f, bar->rect.y + bar->rect.height * 0.15f,
                            bar->rect.width * 0.7f, bar->rect.height * 0.7f};
    int inside = 0, grass = 0, text = 0;
    for (int y = static_cast<int>(middle.y); y < static_cast<int>(middle.yMax()); ++y) {
        for (int x = static_cast<int>(middle.x); x < static_cast<int>(middle.xMax()); ++x) {
            ++inside;
            grass += IsGrass(At(x, y)) ? 1 : 0;
            text += At(x, y).min() > 200 ? 1 : 0;
        }
    }
    ASSERT_GT(inside, 1000);
    EXPECT_LT(grass, inside / 50) << "the grass does not show through the bar";
    EXPECT_GT(text, inside / 50) << "the clock is written on it";
}

}  // namespace
}  // namespace engine
