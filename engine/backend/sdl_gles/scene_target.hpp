#pragma once
// The framebuffer the 3D view is drawn into: multisampled and of our own making, then resolved
// into the window's. The window's own multisampling cannot be relied on (Mesa's offscreen driver
// reports samples and draws without them), and without it the far lines break into dashes and
// the mown stripes into stairs. The GUI is drawn after the resolve, straight into the window.
#include <GLES3/gl3.h>

#include "engine/backend/sdl_gles/window.hpp"

namespace engine {

class SceneTarget {
public:
    // `samples` per pixel, or as many as the driver offers below that; below 2 there is no
    // framebuffer of our own and Bind always says so.
    explicit SceneTarget(int samples) : wanted_(samples) {}
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds the multisampled framebuffer at `size`, made anew when the size changed. False, with
    // the window's framebuffer bound, when the driver cannot make one: then the scene is drawn
    // straight into the window.
    bool Bind(PixelSize size);
    // Copies what was drawn into the window's framebuffer and leaves that one bound.
    void Resolve();
    int samples() const { return samples_; }

private:
    bool Make(PixelSize size);
    void Free();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    PixelSize size_;
    int wanted_;
    int samples_ = 0;
    bool unsupported_ = false;
    bool checked_ = false;  // the first copy into the window has been checked for errors
};

}  // namespace engine
