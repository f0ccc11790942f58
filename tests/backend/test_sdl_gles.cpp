// Real frames through the window backend (SDL's offscreen driver with Mesa), read back as PNGs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/backend/sdl_gles/app_loop.hpp"
#include "engine/backend/sdl_gles/image_io.hpp"
#include "engine/backend/sdl_gles/mesh_cache.hpp"
#include "engine/backend/sdl_gles/scene_painter.hpp"
#include "engine/backend/sdl_gles/scene_target.hpp"
#include "engine/backend/sdl_gles/view_frustum.hpp"
#include "engine/backend/sdl_gles/window_backend.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/resources.hpp"

namespace engine {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

struct Rgb {
    int r, g, b;
    int brightness() const { return r + g + b; }
};

class Picture {
public:
    explicit Picture(const std::string& path) {
        std::optional<RgbaImage> loaded = LoadPng(path);
        if (loaded) image_ = std::move(*loaded);
    }
    bool loaded() const { return image_.width > 0; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    // x right, y down from the top-left, as the PNG stores it.
    Rgb At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * image_.width + x) * 4;
        return {image_.pixels[i], image_.pixels[i + 1], image_.pixels[i + 2]};
    }
    // The pixel under a screen point measured from the bottom-left (Camera::WorldToScreenPoint).
    Rgb AtScreenPoint(Vec3 p) const {
        return At(std::clamp(static_cast<int>(p.x), 0, width() - 1),
                  std::clamp(height() - 1 - static_cast<int>(p.y), 0, height() - 1));
    }

private:
    RgbaImage image_;
};

// Loose enough for faces in the sun's shadow.
bool IsRed(Rgb c) { return c.r > 90 && c.r > 2 * c.g && c.r > 2 * c.b; }
bool IsGreen(Rgb c) { return c.g > c.r + 30 && c.g > c.b + 30; }
bool IsWhite(Rgb c) {
    return c.r > 100 && c.g > 100 && c.b > 100 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 40;
}
bool IsBlue(Rgb c) { return c.b > 90 && c.b > 2 * c.r && c.b > 2 * c.g; }

std::shared_ptr<Mesh> Box(Vec3 half) {
    auto mesh = std::make_shared<Mesh>();
    // Four corners a face, each face its own vertices so normals stay flat.
    const Vec3 axes[3] = {kRight, kUp, kForward};
    for (int a = 0; a < 3; ++a) {
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 n = axes[a] * side;
            const Vec3 u = axes[(a + 1) % 3];
            const Vec3 v = axes[(a + 2) % 3];
            const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
            for (Vec2 c : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                mesh->vertices.push_back((n + u * c.x + v * c.y) * half);
                mesh->normals.push_back(n);
            }
            mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    return mesh;
}

// A horizontal rectangle at y = 0, facing up.
std::shared_ptr<Mesh> Flat(float halfX, float halfZ) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-halfX, 0, -halfZ}, {halfX, 0, -halfZ}, {halfX, 0, halfZ}, {-halfX, 0, halfZ}};
    mesh->normals.assign(4, kUp);
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "touchline_backend_" + std::to_string(getpid()) + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised names have one
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        if (std::getenv("TOUCHLINE_KEEP_PICTURES") == nullptr) std::filesystem::remove_all(dir_);
    }

    std::string PathFor(const std::string& name) const { return (dir_ / name).string(); }

    MeshRenderer& AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, Vec3 position, Vec4 color) {
        GameObject& o = world_.CreateObject(name);
        o.transform().SetPosition(position);
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = std::move(mesh);
        r.color = color;
        return r;
    }
    Camera& AddCamera(Vec3 position, Vec3 target) {
        GameObject& o = world_.CreateObject("camera");
        o.SetTag("MainCamera");
        o.transform().SetPosition(position);
        o.transform().LookAt(target);
        return o.AddComponent<Camera>();
    }
    Picture Render(const std::string& name, int frames = 2) {
        const std::string path = PathFor(name);
        EXPECT_EQ(RenderFrames(world_, frames, kWidth, kHeight, path, 1.0f / 60.0f, dir_.string()), 0);
        return Picture(path);
    }

    std::filesystem::path dir_;
    World world_;
};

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

// Copies of one mesh go to the GPU together: each must still land at its own place, in its own
// size and colour, and a translucent copy must still blend over what is behind it.
TEST_F(BackendTest, CopiesOfOneMeshAreEachDrawnWhereAndInTheColourTheirRendererSays) {
    const auto box = Box(Vec3(0.3f));
    AddMesh("red", box, {-1.2f, 0.4f, 4}, {0.9f, 0.1f, 0.1f, 1});
    MeshRenderer& blue = AddMesh("blue", box, {1.2f, 0.6f, 4}, {0.1f, 0.1f, 0.9f, 1});
    blue.transform().SetLocalScale(Vec3(2.0f));
    blue.transform().SetEulerAngles({0, 45, 0});
    AddMesh("white", box, {0, 0.4f, 4}, {1, 1, 1, 1});
    AddMesh("glass", box, {0, 0.4f, 3}, {0.1f, 0.1f, 0.9f, 0.3f});
    Camera& camera = AddCamera({0, 1, 0}, {0, 0.4f, 4});
    const Picture picture = Render("copies.png");
    ASSERT_TRUE(picture.loaded());

    EXPECT_TRUE(IsRed(picture.AtScreenPoint(camera.WorldToScreenPoint({-1.2f, 0.4f, 4}))));
    EXPECT_TRUE(IsBlue(picture.AtScreenPoint(camera.WorldToScreenPoint({1.2f, 0.6f, 4}))));
    // Only the scaled copy reaches out here, past the others' half size.
    EXPECT_TRUE(IsBlue(picture.AtScreenPoint(camera.WorldToScreenPoint({1.2f, 1.05f, 4}))));
    EXPECT_FALSE(IsRed(picture.AtScreenPoint(camera.WorldToScreenPoint({-1.2f, 1.05f, 4}))));
    // The white box shows through the mostly clear blue one in front of it: pale blue.
    const Rgb behindGlass = picture.AtScreenPoint(camera.WorldToScreenPoint({0, 0.4f, 3}));
    EXPECT_GT(behindGlass.b, behindGlass.r + 30);
    EXPECT_GT(behindGlass.r, 60) << "the white box shows through";
}

TEST(SoftwareRendererTest, MesasCpuRenderersAreToldFromGpus) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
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

INSTANTIATE_TEST_SUITE_P(
    Boxes, ViewFrustumTest,
    ::testing::Values(FrustumCase{"InFront", {0, 0, 10}, Vec3(1), true},
                      FrustumCase{"Behind", {0, 0, -10}, Vec3(1), false},
                      FrustumCase{"FarToTheSide", {30, 0, 10}, Vec3(1), false},
                      // The top edge is 10 * tan(30 degrees) = 5.77 up at 10 m away.
                      FrustumCase{"OverTheTopEdge", {0, 6, 10}, Vec3(1), true},
                      FrustumCase{"AboveTheTopEdge", {0, 8, 10}, Vec3(1), false},
                      FrustumCase{"BeyondTheFarClip", {0, 0, 105}, Vec3(1), false},
                      FrustumCase{"RoundTheCamera", {0, 0, 0}, Vec3(50), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendTest, ResizingTheWindowResizesTheScreen) {
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    options.assetRoot = dir_.string();
    WindowBackend backend(world_, options);
    backend.PumpEvents();
    backend.Frame(1.0f / 60.0f);
    EXPECT_EQ(world_.screen().width, kWidth);
    EXPECT_EQ(world_.screen().height, kHeight);

    backend.window().SetSize(400, 240);
    backend.PumpEvents();
    backend.renderer().CaptureNextFrame(PathFor("resized.png"));
    backend.Frame(1.0f / 60.0f);
    const PixelSize drawable = backend.window().drawableSize();
    EXPECT_EQ(world_.screen().width, drawable.width);
    EXPECT_EQ(world_.screen().height, drawable.height);
    EXPECT_EQ(drawable, (PixelSize{400, 240}));
    const Picture picture(PathFor("resized.png"));
    EXPECT_EQ(picture.width(), 400);
    EXPECT_EQ(picture.height(), 240);
}

// Leaving the match while there is no front end closes the game: the window's loop must end.
TEST_F(BackendTest, TheLoopEndsWhenTheGameAsksToQuit) {
    WindowOptions options;
    options.hidden = true;
    WindowBackend backend(world_, options);
    EXPECT_TRUE(backend.PumpEvents());
    backend.Frame(1.0f / 60.0f);
    world_.RequestQuit();
    EXPECT_FALSE(backend.PumpEvents());
}

TEST_F(BackendTest, TheWorldGetsItsHeadlessPartsBackAfterTheWindowCloses) {
    {
        WindowOptions options;
        options.hidden = true;
        WindowBackend backend(world_, options);
        EXPECT_EQ(world_.audio().recorder(), nullptr);
    }
    ASSERT_NE(world_.audio().recorder(), nullptr);
    world_.Frame(1.0f / 60.0f);  // no renderer left to call
}

// A line lying on the grass, at the same height, seen at a grazing angle.
struct DecalCase {
    const char* name;
    bool lineFirst;
};

class DecalTest : public BackendTest, public ::testing::WithParamInterface<DecalCase> {};

TEST_P(DecalTest, ALineOnTheGrassShowsAlongItsLength) {
    const auto grass = [&] { AddMesh("grass", Flat(30, 30), {0, 0, 20}, {0.2f, 0.6f, 0.2f, 1}); };
    const auto line = [&] { AddMesh("line", Flat(0.15f, 30), {0, 0, 20}, {1, 1, 1, 1}); };
    if (GetParam().lineFirst) {
        line();
        grass();
    } else {
        grass();
        line();
    }
    Camera& camera = AddCamera({0, 0.8f, -1}, {0, 0, 20});
    const Picture picture = Render("decal.png");
    ASSERT_TRUE(picture.loaded());
    for (float z = 1.0f; z < 30.0f; z += 1.5f) {
        EXPECT_TRUE(IsWhite(picture.AtScreenPoint(camera.WorldToScreenPoint({0, 0, z})))) << "z = " << z;
    }
}

TEST_F(BackendTest, AFarLineNarrowerThanAPixelStaysWhole) {
    // Eight centimetres wide, seen from 1.2 m up over 30 to 90 m: far less than a pixel across,
    // so the sampled triangles alone would leave gaps. Within a pixel of where it lies, it shows.
    AddMesh("grass", Flat(100, 100), {0, 0, 60}, {0.2f, 0.6f, 0.2f, 1});
    AddMesh("line", Flat(30, 0.04f), {0, 0, 60}, {1, 1, 1, 1});
    AddMesh("far line", Flat(30, 0.04f), {0, 0, 85}, {1, 1, 1, 1});
    Camera& camera = AddCamera({0, 1.2f, 0}, {0, 0, 60});
    const Picture picture = Render("far_line.png");
    ASSERT_TRUE(picture.loaded());
    for (const float z : {60.0f, 85.0f}) {
        for (float x = -12.0f; x <= 12.0f; x += 0.75f) {
            const Vec3 p = camera.WorldToScreenPoint({x, 0, z});
            bool shown = false;
            for (int dy = -1; dy <= 1; ++dy)
                shown = shown || IsWhite(picture.AtScreenPoint(p + Vec3(0, dy, 0)));
            EXPECT_TRUE(shown) << "x = " << x << ", z = " << z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, DecalTest,
                         ::testing::Values(DecalCase{"LineMadeFirst", true}, DecalCase{"GrassMadeFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A box over a ground that lies at some height: the shadow must lie on that ground, not under it.
struct ShadowCase {
    const char* name;
    bool casts;
    float groundHeight;
};
void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

class ShadowTest : public BackendTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(ShadowTest, ABoxCastsADarkDiscOnTheGroundBelowIt) {
    const ShadowCase& c = GetParam();
    AddMesh("ground", Flat(10, 10), {0, c.groundHeight, 5}, {0.6f, 0.6f, 0.6f, 1});
    AddMesh("box", Box(Vec3(0.25f)), {0, c.groundHeight + 1, 4}, {0.9f, 0.1f, 0.1f, 1}).castsBlobShadow = c.casts;
    Camera& camera = AddCamera({0, 3, 0}, {0, 0, 5});
    const Picture picture = Render("shadow.png");
    ASSERT_TRUE(picture.loaded());
    const int below = picture.AtScreenPoint(camera.WorldToScreenPoint({0, c.groundHeight, 4})).brightness();
    const int aside = picture.AtScreenPoint(camera.WorldToScreenPoint({2, c.groundHeight, 4})).brightness();
    if (c.casts) {
        EXPECT_LT(below, aside * 8 / 10);
    } else {
        EXPECT_NEAR(below, aside, aside / 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Casting, ShadowTest,
                         ::testing::Values(ShadowCase{"Casts", true, 0.0f}, ShadowCase{"CastsOnRaisedGround", true, 0.25f},
                                           ShadowCase{"DoesNotCast", false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendTest, AChangedMeshIsUploadedAgainAndAGoneOneIsFreed) {
    auto mesh = Box(Vec3(0.5f));
    mesh->colors.assign(mesh->vertices.size(), Vec4(1, 1, 1, 1));
    MeshRenderer& box = AddMesh("box", mesh, {0, 0, 4}, {1, 1, 1, 1});
    Camera& camera = AddCamera({0, 1, 0}, {0, 0, 4});
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    WindowBackend backend(world_, options);
    const Vec3 centre = camera.WorldToScreenPoint({0, 0, 4});

    backend.renderer().CaptureNextFrame(PathFor("before.png"));
    backend.Frame(1.0f / 60.0f);
    EXPECT_TRUE(IsWhite(Picture(PathFor("before.png")).AtScreenPoint(centre)));

    mesh->colors.assign(mesh->vertices.size(), Vec4(0.1f, 0.1f, 1, 1));
    mesh->MarkChanged();
    backend.renderer().CaptureNextFrame(PathFor("after.png"));
    backend.Frame(1.0f / 60.0f);
    EXPECT_TRUE(IsBlue(Picture(PathFor("after.png")).AtScreenPoint(centre)));

    EXPECT_EQ(backend.renderer().scene().meshes().size(), 1u);
    mesh.reset();
    world_.Destroy(box.gameObject());
    backend.Frame(1.0f / 60.0f);  // the object's memory (and its mesh) goes at the end of this one
    backend.Frame(1.0f / 60.0f);
    EXPECT_EQ(backend.renderer().scene().meshes().size(), 0u);
}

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

    InkBox ink;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = picture.At(x, y);
            if (c.r > 150 && c.g > 150 && c.b < 100) ink.Add(x, y);
        }
    }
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
                         ::testing::Values(TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight));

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
    ASSERT_TRUE(SavePng(PathFor("textures/hud/halves.png"), halves));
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

INSTANTIATE_TEST_SUITE_P(Tints, TextureTest, ::testing::Values(TintCase{"Opaque", 1.0f}, TintCase{"Half", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
