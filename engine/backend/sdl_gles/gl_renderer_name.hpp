#pragma once
// What draws the pictures, as the driver names it ("llvmpipe (LLVM 15.0.6, 256 bits)", "Mali-G78").
#include <string>

namespace engine {

// GL_RENDERER of the current context. A browser puts its own name there ("WebKit WebGL"), so in
// a page it is the name the browser tells through WEBGL_debug_renderer_info, where it does.
std::string GlRendererName();

}  // namespace engine
