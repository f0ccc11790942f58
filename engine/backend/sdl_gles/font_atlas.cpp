#include "engine/backend/sdl_gles/font_atlas.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

#include "engine/log/log.hpp"

namespace engine {

FontAtlas::FontAtlas(FT_LibraryRec_* library, const std::string& file, int pixelSize) {
    if (FT_New_Face(library, file.c_str(), 0, &face_) != 0)
        throw std::runtime_error("cannot read font " + file);
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    const FT_Size_Metrics& m = face_->size->metrics;
    ascender_ = static_cast<float>(m.ascender) / 64.0f;
    descender_ = static_cast<float>(m.descender) / 64.0f;
    lineHeight_ = static_cast<float>(m.height) / 64.0f;
    // Room for about a hundred glyphs before the atlas has to grow.
    while (side_ < kMaxSide && side_ < pixelSize * 8) side_ *= 2;
    pixels_.assign(static_cast<std::size_t>(side_) * side_, 0);
}

FontAtlas::~FontAtlas() {
    FT_Done_Face(face_);
    if (texture_ != 0) glDeleteTextures(1, &texture_);
}

const Glyph& FontAtlas::GlyphFor(char32_t code) {
    if (auto it = glyphs_.find(code); it != glyphs_.end()) return it->second;
    Glyph& g = glyphs_[code];
    if (FT_Load_Char(face_, code, FT_LOAD_RENDER) != 0) return g;  // nothing to show, no advance
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    g.advance = static_cast<float>(slot->advance.x) / 64.0f;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    const int w = static_cast<int>(bitmap.width);
    const int h = static_cast<int>(bitmap.rows);
    if (w == 0 || h == 0 || !Place(w, h, g.x, g.y)) return g;
    g.width = w;
    g.height = h;
    for (int row = 0; row < h; ++row) {
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + w, pixels_.begin() + static_cast<std::ptrdiff_t>(g.y + row) * side_ + g.x);
    }
    dirty_ = true;
    return g;
}

bool FontAtlas::Place(int width, int height, int& x, int& y) {
    for (;;) {
        if (penX_ + width + 1 > side_) {  // next shelf
            penX_ = 1;
            penY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        if (penY_ + height + 1 <= side_ && width + 2 <= side_) break;
        if (side_ >= kMaxSide) return false;
        Grow();
    }
    x = penX_;
    y = penY_;
    penX_ += width + 1;
    rowHeight_ = std::max(rowHeight_, height);
    return true;
}

void FontAtlas::Grow() {
    // Glyphs keep their pixel places; only the side (and so their texture coordinates) changes.
    const int side = side_ * 2;
    std::vector<unsigned char> grown(static_cast<std::size_t>(side) * side, 0);
    for (int row = 0; row < side_; ++row) {
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(row) * side_, side_,
                    grown.begin() + static_cast<std::ptrdiff_t>(row) * side);
    }
    pixels_ = std::move(grown);
    side_ = side;
    dirty_ = true;
}

GLuint FontAtlas::texture() {
    if (texture_ == 0) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    if (dirty_) {
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side_, side_, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
        dirty_ = false;
    }
    return texture_;
}

FontCache::FontCache(Log& log) : log_(log) {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        log_.Error("cannot start FreeType: text is not drawn");
    }
}

FontCache::~FontCache() {
    atlases_.clear();  // faces go before their library
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

FontAtlas* FontCache::Get(const std::string& file, int pixelSize) {
    if (library_ == nullptr) return nullptr;
    auto [it, added] = atlases_.try_emplace({file, pixelSize});
    if (added) {
        try {
            it->second = std::make_unique<FontAtlas>(library_, file, pixelSize);
        } catch (const std::exception& e) {
            log_.Error(e.what());
        }
    }
    return it->second.get();
}

}  // namespace engine
