#include "engine/backend/sdl_gles/scene_target.hpp"

#include <algorithm>

namespace engine {
namespace {

// A multisampled buffer resolves only into one of the very same format: match the window's.
GLenum WindowColorFormat() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint red = 8, alpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    if (red < 8) return GL_RGB565;
    return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

SceneTarget::~SceneTarget() { Free(); }

bool SceneTarget::Bind(PixelSize size) {
    const bool ready = !unsupported_ && size.width > 0 && size.height > 0 &&
                       ((framebuffer_ != 0 && size == size_) || Make(size));
    glBindFramebuffer(GL_FRAMEBUFFER, ready ? framebuffer_ : 0);
    return ready;
}

void SceneTarget::Resolve() {
    if (!checked_) {
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Nothing of the samples is needed after the copy: a tiled GPU need not write them back.
    const GLenum discard[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, discard);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!checked_) {
        // A driver that refuses the copy shows nothing: from the next frame on, draw direct.
        checked_ = true;
        if (glGetError() != GL_NO_ERROR) {
            Free();
            unsupported_ = true;
        }
    }
}

bool SceneTarget::Make(PixelSize size) {
    Free();
    const GLenum colorFormat = WindowColorFormat();
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples_ = std::min(wanted_, static_cast<int>(most));
    if (samples_ < 2) {
        unsupported_ = true;
        return false;
    }
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, colorFormat, size.width, size.height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Free();
        unsupported_ = true;
        return false;
    }
    size_ = size;
    checked_ = false;
    return true;
}

void SceneTarget::Free() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    samples_ = 0;
}

}  // namespace engine
