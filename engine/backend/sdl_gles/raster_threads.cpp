/*
 * Turns a display size into a thread count and publishes it through the environment.
 */
#include "engine/backend/sdl_gles/raster_threads.hpp"

#include <cstdlib>
#include <string>

namespace engine {

namespace {
constexpr long kOneThreadUpTo = 1366L * 768L;
}  // namespace

int SoftwareRasterThreads(PixelSize largest) {
    const long pixels = static_cast<long>(largest.width) * static_cast<long>(largest.height);
    // 1366x768 is 1049088 pixels and gets one thread; 1920x1080 gets two.
    return pixels <= kOneThreadUpTo ? 1 : 2;
}

void ChooseSoftwareRasterThreads(PixelSize largest) {
    setenv("LP_NUM_THREADS", std::to_string(SoftwareRasterThreads(largest)).c_str(), 0);
}

}  // namespace engine
