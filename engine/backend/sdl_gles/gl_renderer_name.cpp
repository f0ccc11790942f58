#include "engine/backend/sdl_gles/gl_renderer_name.hpp"

#include <GLES3/gl3.h>

#include <array>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {
namespace {

std::string GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "";
}

#if defined(__EMSCRIPTEN__)
// Copies the browser's name for its GPU into `out` (cut to `size` bytes), or leaves it empty.
EM_JS(void, touchline_unmasked_gl_renderer, (char* out, int size), {
    var info = GLctx ? GLctx.getExtension("WEBGL_debug_renderer_info") : null;
    var name = info ? GLctx.getParameter(info.UNMASKED_RENDERER_WEBGL) : "";
    stringToUTF8(name ? String(name) : "", out, size);
});
#endif

}  // namespace

std::string GlRendererName() {
#if defined(__EMSCRIPTEN__)
    std::array<char, 256> unmasked{};
    touchline_unmasked_gl_renderer(unmasked.data(), static_cast<int>(unmasked.size()));
    if (unmasked[0] != '\0') return unmasked.data();
#endif
    return GlText(GL_RENDERER);
}

}  // namespace engine
