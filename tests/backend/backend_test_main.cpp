// The backend tests run without a display or a sound card: SDL's offscreen video (Mesa renders
// real frames) and its dummy audio, unless the caller chose other drivers.
#include <cstdlib>

#include <gtest/gtest.h>

// Mesa's drivers, which SDL loads and unloads, leave allocations behind whose stacks the leak
// checker cannot even name (the code is gone by then). In sanitizer builds this program checks
// memory errors but not leaks; every other test program checks both.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
