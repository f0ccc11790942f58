// The window: resizing it resizes the screen, the loop ends when the game quits, and the world
// gets its headless parts back when the window closes.
#include <SDL.h>
#include <gtest/gtest.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstddef>
#include <cstdlib>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/backend/sdl_gles/heap_reuse.hpp"
#include "engine/backend/sdl_gles/raster_threads.hpp"
#include "engine/backend/sdl_gles/window_backend.hpp"
#include "tests/backend/backend_fixture.hpp"

namespace engine::backend_test {
namespace {

TEST_F(BackendTest, ResizingTheWindowResizesTheScreen) {
    WindowBackend backend(world_, HiddenWindow());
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

// A window bigger than its display hangs off it (on an 800x480 display a 1280x720 window sat at
// (-240, -120), its middle cut off): it opens no bigger than the display's usable area.
TEST(WindowSize, OpensNoBiggerThanTheDisplaysUsableArea) {
    struct Case {
        const char* name;
        PixelSize usable;
        PixelSize opens;
    };
    const Case cases[] = {
        {"a small display, the game's smallest window", {800, 480}, {800, 480}},
        {"a display with room to spare", {1920, 1080}, {1280, 720}},
        {"a 4:3 display, same shape", {1024, 768}, {1024, 576}},
        {"a task bar takes some height", {1366, 700}, {1244, 700}},
        {"exactly the size", {1280, 720}, {1280, 720}},
        {"a display smaller than the smallest window", {640, 400}, {640, 400}},
        {"no usable area reported", {0, 0}, {1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Window::FitToDisplay({1280, 720}, c.usable), c.opens);
    }
}

TEST(SoftwareRasterThreads, OneUpToALaptopDisplayTwoAbove) {
    struct Case {
        PixelSize largest;
        int threads;
    };
    const Case cases[] = {
        {{800, 480}, 1},  {{1280, 720}, 1},  {{1366, 768}, 1},
        {{1600, 900}, 2}, {{2400, 1080}, 2}, {{7680, 4320}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.largest.width) + "x" + std::to_string(c.largest.height));
        EXPECT_EQ(SoftwareRasterThreads(c.largest), c.threads);
    }
}

TEST(SoftwareRasterThreads, ACountTheUserSetWins) {
    const char* before = std::getenv("LP_NUM_THREADS");
    const std::string kept = before != nullptr ? before : "";
    setenv("LP_NUM_THREADS", "5", 1);
    ChooseSoftwareRasterThreads({1280, 720});
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "5");
    unsetenv("LP_NUM_THREADS");
    ChooseSoftwareRasterThreads({2400, 1080});
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "2");
    if (before != nullptr) {
        setenv("LP_NUM_THREADS", kept.c_str(), 1);
    } else {
        unsetenv("LP_NUM_THREADS");
    }
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOUCHLINE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TOUCHLINE_ASAN 1
#endif

TEST(HeapReuse, ALargeBlockComesFromTheHeapNotAMappingOfItsOwn) {
#if defined(TOUCHLINE_ASAN) || !defined(__GLIBC__)
    GTEST_SKIP() << "the sanitizer's allocator, or a C library other than glibc, keeps its own rules";
#else
    KeepLargeFreedMemoryForReuse();
    const std::size_t mappedBefore = mallinfo2().hblks;
    void* block = std::malloc(8 << 20);
    ASSERT_NE(block, nullptr);
    static_cast<volatile char*>(block)[0] = 1;
    const std::size_t mappedWith = mallinfo2().hblks;
    std::free(block);
    EXPECT_EQ(mappedWith, mappedBefore);
#endif
}

TEST(WindowSize, AShownWindowOpensInsideTheUsableArea) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    WindowOptions options;
    options.width = usable.w + 500;
    options.height = usable.h + 300;
    {
        const Window window(options);
        const PixelSize size = window.pointSize();
        EXPECT_LE(size.width, usable.w);
        EXPECT_LE(size.height, usable.h);
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(window.sdl(), &x, &y);
        EXPECT_GE(x, usable.x);
        EXPECT_GE(y, usable.y);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine::backend_test
