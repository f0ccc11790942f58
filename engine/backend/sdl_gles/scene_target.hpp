#pragma once
// Where the 3D view is drawn before it reaches the window, and how its edges are smoothed. The
// window's own multisampling cannot be relied on (Mesa's offscreen driver reports samples and
// draws without them), and without smoothing the far lines break into dashes and the mown
// stripes into stairs. So on a GPU the view is drawn multisampled into a framebuffer of our own
// and resolved into the window.
//
// A software renderer (Mesa's llvmpipe) draws straight into the window, unsmoothed: there, 4
// samples cost 2.5 times a whole frame's CPU, and a smoothing pass after the frame costs more
// still (five taps a pixel at 1280x720 add 35 ms of CPU a frame, FXAA's nine over 60 ms).
//
// At a render scale below 1 the view is drawn into a smaller texture and scaled up into the
// window, unsmoothed. The GUI is drawn after, straight into the window, always at full size. On a
// software renderer the copy up is no cheaper than drawing the grass it replaces: it is a pass
// over every pixel of the window (about 8 ms of CPU at 2400x1080 on llvmpipe, more than a
// quarter-size view saves), and filtered it costs 6 ms more, so there it takes the nearest texel.
#include <memory>
#include <string>

#include <GLES3/gl3.h>

#include "engine/backend/sdl_gles/gl_program.hpp"
#include "engine/backend/sdl_gles/window.hpp"

namespace engine {

// True for Mesa's CPU renderers and SwiftShader, going by the renderer's name
// ("llvmpipe (LLVM 15.0.6, 256 bits)").
bool IsSoftwareRenderer(const std::string& glRenderer);

class SceneTarget {
public:
    enum class Smoothing { None, Multisample };

    // `samples` per pixel wanted (below 2: none), or as many as the driver offers; none on a
    // software renderer. `renderScale` from 0.25 to 1: the view's share of the window's size
    // along each side.
    SceneTarget(int samples, bool softwareRenderer, float renderScale);
    // From the next Bind on; not while multisampled, nor once a scaled view failed.
    void SetRenderScale(float renderScale);
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds where the view is to be drawn for a window of `window` pixels (made anew when that
    // changed) and returns the view's size.
    PixelSize Bind(PixelSize window);
    // Brings what was drawn into the window's framebuffer and leaves that one bound.
    void Resolve();

    Smoothing smoothing() const { return smoothing_; }
    int samples() const { return samples_; }
    float renderScale() const { return scale_; }

private:
    bool Make(PixelSize window);
    bool MakeMultisampled(PixelSize size);
    bool MakeTexture(PixelSize size);
    PixelSize Scaled(PixelSize window) const;
    void GiveUp();
    void Free();

    std::unique_ptr<GlProgram> post_;  // scales the view up, made for the first scale below 1
    GLuint emptyArray_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;  // a renderbuffer when multisampled, else a texture
    GLuint depth_ = 0;
    PixelSize window_;
    PixelSize size_;
    Smoothing smoothing_ = Smoothing::None;
    float scale_ = 1.0f;
    int samples_ = 0;
    bool software_ = false;
    bool colorIsTexture_ = false;
    bool scalingFailed_ = false;
    bool checked_ = false;  // the first copy into the window has been checked for errors
};

}  // namespace engine
