// The window: resizing it resizes the screen, the loop ends when the game quits, and the world
// gets its headless parts back when the window closes.
#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/backend/sdl_gles/window_backend.hpp"
#include "tests/backend/backend_fixture.hpp"

namespace engine::backend_test {
namespace {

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

// The game asks to quit (the back key on the match-up page): the window's loop must end.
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

}  // namespace
}  // namespace engine::backend_test
