#include "engine/backend/sdl_gles/scene_target.hpp"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl_gles/shaders.hpp"

namespace engine {
namespace {

// A multisampled buffer resolves only into one of the very same format: match the window's.
GLenum WindowColorFormat() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint red = 8, alpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                          &alpha);
    if (red < 8) return GL_RGB565;
    return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

void ClearErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

float ValidScale(float scale) { return std::clamp(std::isfinite(scale) ? scale : 1.0f, 0.25f, 1.0f); }

}  // namespace

bool IsSoftwareRenderer(const std::string& glRenderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "SwiftShader"}) {
        if (glRenderer.find(name) != std::string::npos) return true;
    }
    return false;
}

SceneTarget::SceneTarget(int samples, bool softwareRenderer, float renderScale)
    : scale_(ValidScale(renderScale)), software_(softwareRenderer) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    if (samples >= 2 && !softwareRenderer && scale_ == 1.0f && most >= 2) {
        smoothing_ = Smoothing::Multisample;
        samples_ = std::min(samples, static_cast<int>(most));
    }
}

SceneTarget::~SceneTarget() {
    Free();
    glDeleteVertexArrays(1, &emptyArray_);
}

void SceneTarget::SetRenderScale(float renderScale) {
    if (smoothing_ == Smoothing::None && !scalingFailed_) scale_ = ValidScale(renderScale);
}

PixelSize SceneTarget::Scaled(PixelSize window) const {
    if (smoothing_ == Smoothing::Multisample) return window;
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(window.width) * scale_))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(window.height) * scale_)))};
}

PixelSize SceneTarget::Bind(PixelSize window) {
    const bool wanted = smoothing_ == Smoothing::Multisample || scale_ < 1.0f;
    if (!wanted && framebuffer_ != 0) Free();
    const bool own = wanted && window.width > 0 && window.height > 0 &&
                     ((framebuffer_ != 0 && window == window_ && size_ == Scaled(window)) || Make(window));
    glBindFramebuffer(GL_FRAMEBUFFER, own ? framebuffer_ : 0);
    return own ? size_ : window;
}

void SceneTarget::Resolve() {
    if (framebuffer_ == 0) return;
    if (!checked_) ClearErrors();
    if (colorIsTexture_) {
        // Nothing of the depth is needed any more: a tiled GPU need not write it back.
        const GLenum depth[] = {GL_DEPTH_ATTACHMENT};
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, depth);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, window_.width, window_.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        post_->Use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, color_);
        glBindVertexArray(emptyArray_);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindVertexArray(0);
        glEnable(GL_DEPTH_TEST);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // Nothing of the samples is needed after the copy: a tiled GPU need not write them back.
        const GLenum discard[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, discard);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    if (!checked_) {
        // A driver that refuses the copy shows nothing: from the next frame on, draw direct.
        checked_ = true;
        if (glGetError() != GL_NO_ERROR) GiveUp();
    }
}

void SceneTarget::GiveUp() {
    Free();
    if (smoothing_ == Smoothing::None) scalingFailed_ = true;
    smoothing_ = Smoothing::None;
    scale_ = 1.0f;
}

bool SceneTarget::Make(PixelSize window) {
    Free();
    const PixelSize size = Scaled(window);
    const bool made = smoothing_ == Smoothing::Multisample ? MakeMultisampled(size) : MakeTexture(size);
    if (!made) {
        GiveUp();
        return false;
    }
    window_ = window;
    size_ = size;
    checked_ = false;
    return true;
}

bool SceneTarget::MakeMultisampled(PixelSize size) {
    const GLenum colorFormat = WindowColorFormat();
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, colorFormat, size.width, size.height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size.width,
                                     size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

bool SceneTarget::MakeTexture(PixelSize size) {
    if (!post_) {
        post_ = std::make_unique<GlProgram>(shaders::kPostVertex, shaders::kCopyFragment);
        post_->Use();
        glUniform1i(post_->Uniform("uScene"), 0);
        glUseProgram(0);
        glGenVertexArrays(1, &emptyArray_);
    }
    colorIsTexture_ = true;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
    const GLint filter = software_ ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void SceneTarget::Free() {
    glDeleteFramebuffers(1, &framebuffer_);
    if (colorIsTexture_) {
        glDeleteTextures(1, &color_);
    } else {
        glDeleteRenderbuffers(1, &color_);
    }
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    colorIsTexture_ = false;
}

}  // namespace engine
