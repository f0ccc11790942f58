#include "engine/backend/sdl_gles/gui_painter.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/backend/sdl_gles/shaders.hpp"
#include "engine/gui/draw_list.hpp"
#include "engine/resources/resources.hpp"

namespace engine {
namespace {

// Text shrunk to fit its rect goes no smaller than this, in pixels.
constexpr int kSmallestFittedSize = 10;

// The width a shrunk label may fill: a button's rounded art ends short of its rect, so a label
// that fills the rect edge to edge reads as spilling out. A margin of a sixth of the height each
// side, never more than a quarter of the width.
float RoomForText(const ScreenRect& rect) {
    const float margin = std::min(rect.height / 6.0f, rect.width / 4.0f);
    return rect.width - 2.0f * std::max(margin, 0.0f);
}

Vec4 Premultiplied(Vec4 c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

GLuint MakeSampler(GLint minFilter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

}  // namespace

std::string FontFile(const Font* font) {
    // A font resource may name its file; until then, and for none, the default face.
    if constexpr (requires(const Font& f) { f.filePath; }) {
        if (font != nullptr && !font->filePath.empty()) return font->filePath;
    }
    return GuiPainter::kDefaultFont;
}

GuiPainter::GuiPainter(std::string assetRoot, Log& log)
    : imageProgram_(shaders::kGuiVertex, shaders::kGuiImageFragment),
      maskProgram_(shaders::kGuiVertex, shaders::kGuiMaskFragment),
      textures_(std::move(assetRoot), log),
      fonts_(log) {
    uTexelToUv_ = maskProgram_.Uniform("uTexelToUv");
    plainSampler_ = MakeSampler(GL_LINEAR);
    mipmapSampler_ = MakeSampler(GL_LINEAR_MIPMAP_LINEAR);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto attribute = [](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    glBindVertexArray(0);
}

GuiPainter::~GuiPainter() {
    glDeleteSamplers(1, &plainSampler_);
    glDeleteSamplers(1, &mipmapSampler_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GuiPainter::Draw(const DrawList& list, PixelSize screen, PixelSize viewport) {
    if (list.empty() || screen.width <= 0 || screen.height <= 0) return;
    BeginPass(screen, viewport);
    for (const DrawCommand& command : list.commands()) {
        if (command.kind == DrawCommand::Kind::Texture) {
            DrawTexture(command);
        } else {
            DrawText(command);
        }
    }
    EndPass();
}

void GuiPainter::Prepare(const Resources& resources, PixelSize viewport) {
    if (resources.generation() == preparedGeneration_ || viewport.width <= 0 || viewport.height <= 0) return;
    preparedGeneration_ = resources.generation();
    // One pixel of each, fully transparent, with each filter: the upload, and the shader a
    // software renderer builds for each kind of texture, happen now instead of in the frame that
    // first shows it.
    BeginPass(viewport, viewport);
    for (const Texture* texture : resources.All<Texture>()) {
        const GLuint id = textures_.Get(*texture);
        if (id == 0) continue;
        for (GLuint sampler : {plainSampler_, mipmapSampler_}) {
            Use(id, 0, sampler);
            AddQuad({0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, Vec4(0.0f));
        }
    }
    EndPass();
}

void GuiPainter::BeginPass(PixelSize screen, PixelSize viewport) {
    glViewport(0, 0, viewport.width, viewport.height);
    pixelsPerUnit_ = static_cast<float>(viewport.width) / static_cast<float>(screen.width);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GlProgram* program : {&imageProgram_, &maskProgram_}) {
        program->Use();
        glUniform2f(program->Uniform("uScreen"), static_cast<float>(screen.width),
                    static_cast<float>(screen.height));
        glUniform1i(program->Uniform("uTexture"), 0);
    }
    batchProgram_ = &maskProgram_;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
}

void GuiPainter::EndPass() {
    Flush();
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void GuiPainter::DrawTexture(const DrawCommand& command) {
    const GLuint texture = command.texture != nullptr ? textures_.Get(*command.texture) : textures_.white();
    if (texture == 0) return;
    Use(texture, 0, ShrunkBelowHalf(command) ? mipmapSampler_ : plainSampler_);
    AddQuad(command.rect, {0.0f, 0.0f}, {1.0f, 1.0f}, Premultiplied(command.tint));
}

LaidOutText LayoutCommandText(FontCache& fonts, const DrawCommand& command) {
    LaidOutText out;
    out.size = command.fontSize > 0 ? command.fontSize : 16;
    out.atlas = fonts.Get(FontFile(command.font), out.size);
    if (out.atlas == nullptr) return out;
    if (command.shrinkToFit && command.rect.width > 0.0f) {
        const float width = TextWidth(*out.atlas, command.text);
        const float room = RoomForText(command.rect);
        if (width > room) {
            out.size =
                std::max(kSmallestFittedSize, static_cast<int>(static_cast<float>(out.size) * room / width));
            out.atlas = fonts.Get(FontFile(command.font), out.size);
            if (out.atlas == nullptr) return out;
        }
    }
    out.quads = LayoutText(*out.atlas, command.text, command.rect, command.alignment);
    return out;
}

void GuiPainter::DrawText(const DrawCommand& command) {
    if (command.text.empty()) return;
    const LaidOutText text = LayoutCommandText(fonts_, command);
    if (text.atlas == nullptr) return;
    Use(text.atlas->texture(), text.atlas->side(), plainSampler_);
    const Vec4 color = Premultiplied(command.textColor * command.tint);
    for (const GlyphQuad& q : text.quads) AddQuad(q.rect, q.uv0, q.uv1, color);
}

bool GuiPainter::ShrunkBelowHalf(const DrawCommand& command) const {
    if (command.texture == nullptr) return false;
    return 2.0f * command.rect.width * pixelsPerUnit_ < static_cast<float>(command.texture->width()) ||
           2.0f * command.rect.height * pixelsPerUnit_ < static_cast<float>(command.texture->height());
}

void GuiPainter::Use(GLuint texture, int maskSide, GLuint sampler) {
    if (texture == batchTexture_ && maskSide == batchMaskSide_ && sampler == batchSampler_) return;
    Flush();
    batchTexture_ = texture;
    batchMaskSide_ = maskSide;
    batchSampler_ = sampler;
}

void GuiPainter::AddQuad(const ScreenRect& r, Vec2 uv0, Vec2 uv1, Vec4 color) {
    const Vertex tl{{r.x, r.y}, uv0, color};
    const Vertex tr{{r.xMax(), r.y}, {uv1.x, uv0.y}, color};
    const Vertex bl{{r.x, r.yMax()}, {uv0.x, uv1.y}, color};
    const Vertex br{{r.xMax(), r.yMax()}, uv1, color};
    batch_.insert(batch_.end(), {tl, bl, tr, tr, bl, br});
}

void GuiPainter::Flush() {
    if (batch_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBindSampler(0, batchSampler_);
    GlProgram& program = batchMaskSide_ > 0 ? maskProgram_ : imageProgram_;
    if (&program != batchProgram_) {
        program.Use();
        batchProgram_ = &program;
    }
    if (batchMaskSide_ > 0) {
        const float texel = 1.0f / static_cast<float>(batchMaskSide_);
        glUniform2f(uTexelToUv_, texel, texel);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
}

}  // namespace engine
