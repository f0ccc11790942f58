#pragma once
// Glyphs of one font at one pixel size, rasterised by FreeType on first use and packed into a
// single-channel atlas texture that grows as needed. The GL texture is made only when asked
// for, so layout works without a GL context.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

class Log;

struct Glyph {
    int x = 0;  // atlas pixels of the bitmap's top-left corner
    int y = 0;
    int width = 0;  // bitmap size in pixels
    int height = 0;
    int left = 0;  // bitmap offset from the pen: to the right, and up from the baseline
    int top = 0;
    float advance = 0.0f;  // pen movement in pixels
};

class FontAtlas {
public:
    static constexpr int kMaxSide = 4096;

    // Throws std::runtime_error when the font file cannot be read.
    FontAtlas(FT_LibraryRec_* library, const std::string& file, int pixelSize);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    const Glyph& GlyphFor(char32_t code);
    float ascender() const { return ascender_; }    // above the baseline, pixels
    float descender() const { return descender_; }  // below the baseline, negative
    float lineHeight() const { return lineHeight_; }
    int side() const { return side_; }  // the atlas is square
    // The atlas texture with every glyph made so far.
    GLuint texture();

private:
    bool Place(int width, int height, int& x, int& y);
    void Grow();

    FT_FaceRec_* face_ = nullptr;
    float ascender_ = 0.0f;
    float descender_ = 0.0f;
    float lineHeight_ = 0.0f;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<unsigned char> pixels_;
    int side_ = 256;
    int penX_ = 1;  // shelf packing: the next free spot, one pixel apart
    int penY_ = 1;
    int rowHeight_ = 0;
    bool dirty_ = true;
    GLuint texture_ = 0;
};

// One atlas per font file and pixel size.
class FontCache {
public:
    explicit FontCache(Log& log);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the file cannot be read (reported once).
    FontAtlas* Get(const std::string& file, int pixelSize);

private:
    Log& log_;
    FT_LibraryRec_* library_ = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontAtlas>> atlases_;
};

}  // namespace engine
