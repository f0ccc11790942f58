// Where things land on the screen: the renderer's projection against the camera's, and the
// view frustum that leaves out what cannot show.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl_gles/scene_painter.hpp"
#include "engine/backend/sdl_gles/scene_target.hpp"
#include "engine/backend/sdl_gles/view_frustum.hpp"
#include "engine/backend/sdl_gles/window_backend.hpp"
#include "tests/backend/backend_fixture.hpp"

namespace engine::backend_test {
namespace {

// Ground, a red box to the camera's right and a white one to its left, seen from either end.
struct SideCase {
    const char* name;
    Vec3 camera;
    bool redOnRight;
};

class SceneSideTest : public BackendTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SceneSideTest, ObjectsLandWhereTheCameraSeesThem) {
    const SideCase& c = GetParam();
    AddMesh("ground", Flat(3.0f, 3.0f), {0, 0, 4}, {0.2f, 0.7f, 0.2f, 1});
    AddMesh("red", Box(Vec3(0.4f)), {1.2f, 0.4f, 4}, {0.9f, 0.1f, 0.1f, 1});
    AddMesh("white", Box(Vec3(0.4f)), {-1.2f, 0.4f, 4}, {1, 1, 1, 1});
    Camera& camera = AddCamera(c.camera, {0, 0.3f, 4});
    const Picture picture = Render("scene.png");
    ASSERT_TRUE(picture.loaded());
    ASSERT_EQ(picture.width(), kWidth);
    ASSERT_EQ(picture.height(), kHeight);

    int green = 0;
    for (int y = kHeight / 2; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) green += IsGreen(picture.At(x, y)) ? 1 : 0;
    }
    EXPECT_GT(green, kWidth * kHeight / 2 * 6 / 10) << "the ground fills the lower half";

    double redX = 0, whiteX = 0;
    int reds = 0, whites = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (IsRed(picture.At(x, y))) redX += x, ++reds;
            if (IsWhite(picture.At(x, y))) whiteX += x, ++whites;
        }
    }
    ASSERT_GT(reds, 100);
    ASSERT_GT(whites, 100);
    EXPECT_EQ(redX / reds > kWidth / 2.0, c.redOnRight);
    EXPECT_EQ(whiteX / whites < kWidth / 2.0, c.redOnRight);

    // The renderer's projection is the camera's: the boxes' centres land on their colours.
    EXPECT_TRUE(IsRed(picture.AtScreenPoint(camera.WorldToScreenPoint({1.2f, 0.4f, 4}))));
    EXPECT_TRUE(IsWhite(picture.AtScreenPoint(camera.WorldToScreenPoint({-1.2f, 0.4f, 4}))));
}

INSTANTIATE_TEST_SUITE_P(Cameras, SceneSideTest,
                         ::testing::Values(SideCase{"FromFront", {0, 1.6f, 0}, true},
                                           SideCase{"FromBehind", {0, 1.6f, 8}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoftwareRendererTest, CpuRenderersAreToldFromGpus) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)",
         true},
        {"ANGLE (Qualcomm, Adreno (TM) 610, OpenGL ES 3.2)", false},
        {"Mali-G78", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.renderer);
        EXPECT_EQ(IsSoftwareRenderer(c.renderer), c.software);
    }
}

TEST_F(BackendTest, AViewDrawnAtAFractionOfTheWindowStillFillsIt) {
    // A red box before a blue wall, at full scale and drawn at half the size and scaled up: the
    // box and the wall stay where they are, out to the window's far corner.
    AddMesh("wall", Box({20, 20, 0.1f}), {0, 0, 10}, {0.1f, 0.1f, 0.9f, 1});
    AddMesh("red", Box(Vec3(0.5f)), {0, 0, 4}, {0.9f, 0.1f, 0.1f, 1});
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 4});
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        WindowOptions options = WindowOptions::Hidden(kWidth, kHeight, dir_.string());
        options.renderScale = scale;
        WindowBackend backend(world_, options);
        EXPECT_EQ(backend.renderer().target().renderScale(), scale);
        backend.PumpEvents();
        backend.renderer().CaptureNextFrame();
        backend.Frame(1.0f / 60.0f);
        ASSERT_TRUE(backend.renderer().captureSucceeded());
        const RgbaImage& frame = backend.renderer().capturedFrame();
        const auto at = [&](int x, int y) {
            const std::size_t i = (static_cast<std::size_t>(y) * frame.width + x) * 4;
            return Rgb{frame.pixels[i], frame.pixels[i + 1], frame.pixels[i + 2]};
        };
        const Vec3 box = camera.WorldToScreenPoint({0, 0, 4});
        EXPECT_TRUE(IsRed(at(static_cast<int>(box.x), kHeight - 1 - static_cast<int>(box.y))));
        EXPECT_TRUE(IsBlue(at(2, 2)));
        EXPECT_TRUE(IsBlue(at(kWidth - 3, kHeight - 3)));
    }
}

TEST_F(BackendTest, TheViewsScaleChangesBetweenFramesAndBackToFull) {
    // A software renderer's target as the adaptive scale drives it, with the window's context.
    WindowBackend backend(world_, WindowOptions::Hidden(kWidth, kHeight, dir_.string()));
    SceneTarget target(0, true, 1.0f);
    const PixelSize window{kWidth, kHeight};
    const struct {
        float scale;
        PixelSize view;
        bool own;  // drawn into a framebuffer of its own, not the window's
    } steps[] = {
        {1.0f, window, false},
        {0.5f, {kWidth / 2, kHeight / 2}, true},
        {0.25f, {kWidth / 4, kHeight / 4}, true},
        {1.0f, window, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.scale);
        target.SetRenderScale(step.scale);
        EXPECT_EQ(target.Bind(window), step.view);
        GLint bound = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(bound != 0, step.own);
        target.Resolve();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(target.renderScale(), step.scale);
    }
}

TEST(ViewProjectionTest, AgreesWithTheCameraOnScreenPoints) {
    World world;
    GameObject& o = world.CreateObject("camera");
    o.transform().SetPosition({3, 2, -5});
    o.transform().SetEulerAngles({15, 30, 0});
    Camera& camera = o.AddComponent<Camera>();
    camera.fieldOfView = 50.0f;
    for (Vec3 local : {Vec3(0, 0, 10), Vec3(2, 1, 6), Vec3(-3, -1, 20), Vec3(0.5f, 2, 3)}) {
        const Vec3 p = o.transform().TransformPoint(local);
        const Vec4 clip = ViewProjection(camera) * Vec4(p, 1.0f);
        const Vec3 viewport = camera.WorldToViewportPoint(p);
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
        EXPECT_GT(clip.z / clip.w, -1.0f) << "inside the near plane";
        EXPECT_LT(clip.z / clip.w, 1.0f);
    }
}

// A camera at the origin looking down +z; boxes given by centre and half size.
struct FrustumCase {
    const char* name;
    Vec3 centre;
    Vec3 half;
    bool mayShow;
};

class ViewFrustumTest : public ::testing::TestWithParam<FrustumCase> {};

TEST_P(ViewFrustumTest, LeavesOutOnlyBoxesWhollyOutOfView) {
    const FrustumCase& c = GetParam();
    World world;
    GameObject& o = world.CreateObject("camera");
    Camera& camera = o.AddComponent<Camera>();
    camera.fieldOfView = 60.0f;
    camera.farClip = 100.0f;
    const ViewFrustum frustum(ViewProjection(camera));
    EXPECT_EQ(frustum.MayShow(c.centre - c.half, c.centre + c.half), c.mayShow);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ViewFrustumTest,
                         ::testing::Values(FrustumCase{"InFront", {0, 0, 10}, Vec3(1), true},
                                           FrustumCase{"Behind", {0, 0, -10}, Vec3(1), false},
                                           FrustumCase{"FarToTheSide", {30, 0, 10}, Vec3(1), false},
                                           // The top edge is 10 * tan(30 degrees) = 5.77 up at 10 m away.
                                           FrustumCase{"OverTheTopEdge", {0, 6, 10}, Vec3(1), true},
                                           FrustumCase{"AboveTheTopEdge", {0, 8, 10}, Vec3(1), false},
                                           FrustumCase{"BeyondTheFarClip", {0, 0, 105}, Vec3(1), false},
                                           FrustumCase{"RoundTheCamera", {0, 0, 0}, Vec3(50), true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::backend_test
