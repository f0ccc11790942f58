#pragma once
// The GUI part of a frame: the draw list's textures, solid rects and text, in list order, over
// the scene. Quads are batched while they share a texture and its filter. A picture drawn at
// half its size or more is filtered from its own pixels alone; only one drawn smaller reads its
// mipmaps, whose blend of two levels a software renderer pays for on every pixel (about a tenth
// of a 1280x720 match frame's CPU, for HUD art drawn near its own size).
#include <cstddef>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/backend/sdl_gles/font_atlas.hpp"
#include "engine/backend/sdl_gles/gl_program.hpp"
#include "engine/backend/sdl_gles/text_layout.hpp"
#include "engine/backend/sdl_gles/texture_cache.hpp"
#include "engine/backend/sdl_gles/window.hpp"
#include "engine/core/math.hpp"

namespace engine {

class DrawList;
struct DrawCommand;
class Font;
class Resources;
struct ScreenRect;

// The font file for a draw command's font (null: the default).
std::string FontFile(const Font* font);

// A text command's glyphs as they are drawn: at its font size, or, with shrinkToFit, at the size
// at which it fits its rect. No atlas when the font cannot be read.
struct LaidOutText {
    FontAtlas* atlas = nullptr;
    int size = 0;  // pixels
    std::vector<GlyphQuad> quads;
};
LaidOutText LayoutCommandText(FontCache& fonts, const DrawCommand& command);

class GuiPainter {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    GuiPainter(std::string assetRoot, Log& log);
    ~GuiPainter();
    GuiPainter(const GuiPainter&) = delete;
    GuiPainter& operator=(const GuiPainter&) = delete;

    // `screen` is the size the list's pixels are measured in; `viewport` what GL draws into.
    void Draw(const DrawList& list, PixelSize screen, PixelSize viewport);
    // Uploads and draws once, invisibly, every texture `resources` holds whenever it holds new
    // ones, so that no frame of a scene waits for a picture's first use.
    void Prepare(const Resources& resources, PixelSize viewport);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 color;  // premultiplied
    };
    void BeginPass(PixelSize screen, PixelSize viewport);
    void EndPass();
    void DrawTexture(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    // `maskSide`: the side of the glyph atlas `texture` is, or 0 for a picture. `sampler`: one of
    // the two below.
    void Use(GLuint texture, int maskSide, GLuint sampler);
    bool ShrunkBelowHalf(const DrawCommand& command) const;
    void AddQuad(const ScreenRect& rect, Vec2 uv0, Vec2 uv1, Vec4 color);
    void Flush();

    GlProgram imageProgram_;
    GlProgram maskProgram_;  // glyph coverage, addressed in texels
    TextureCache textures_;
    FontCache fonts_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLint uTexelToUv_ = -1;
    GLuint plainSampler_ = 0;
    GLuint mipmapSampler_ = 0;
    float pixelsPerUnit_ = 1.0f;  // drawn pixels per unit of the list's screen
    std::vector<Vertex> batch_;
    GLuint batchTexture_ = 0;
    int batchMaskSide_ = 0;
    GLuint batchSampler_ = 0;
    GlProgram* batchProgram_ = nullptr;
    std::size_t preparedGeneration_ = 0;
};

}  // namespace engine
