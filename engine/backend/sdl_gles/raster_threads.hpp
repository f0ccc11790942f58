#pragma once
// How many threads Mesa's software renderer (llvmpipe) draws with. Left alone it starts one a
// core, and each hands tiles back and forth: up to about 1366x768 a single thread draws a match
// frame in a third of 1/60 s for the least CPU (at 1280x720, 6.0 ms a frame over all threads
// against 7.2 with two), while a larger window needs two to keep 60 frames a second (one holds
// 59.5 at 2400x1080, with late frames). The count is fixed when the driver starts, and a window
// may be made as large as its display afterwards, so it follows the display's size. GPU drivers
// never read it, and a count the user set wins.
#include "engine/backend/sdl_gles/window.hpp"

namespace engine {

int SoftwareRasterThreads(PixelSize largest);

// Sets LP_NUM_THREADS for windows of up to `largest` pixels, unless it is set already.
void ChooseSoftwareRasterThreads(PixelSize largest);

}  // namespace engine
