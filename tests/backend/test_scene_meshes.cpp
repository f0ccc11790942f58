// Meshes on the GPU: copies of one mesh drawn together, each in its place and colour, and a
// mesh uploaded again when it changes and freed when it goes.
#include <gtest/gtest.h>

#include "engine/backend/sdl_gles/mesh_cache.hpp"
#include "engine/backend/sdl_gles/scene_painter.hpp"
#include "engine/backend/sdl_gles/window_backend.hpp"
#include "tests/backend/backend_fixture.hpp"

namespace engine::backend_test {
namespace {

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

}  // namespace
}  // namespace engine::backend_test
