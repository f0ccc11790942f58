#include "engine/backend/sdl_gles/text_layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl_gles/font_atlas.hpp"

namespace engine {
namespace {

// 0 for left/top, 0.5 for centre, 1 for right/bottom.
float HorizontalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

float VerticalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

std::vector<std::u32string> SplitLines(const std::u32string& text) {
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n') {
            lines.emplace_back();
        } else if (c != U'\r') {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int extra = b < 0x80           ? 0
                          : (b >> 5) == 0x6  ? 1
                          : (b >> 4) == 0xE  ? 2
                          : (b >> 3) == 0x1E ? 3
                                             : -1;
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        char32_t code = extra <= 0 ? b : b & (0x3F >> extra);
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (c & 0xC0) == 0x80;
            code = (code << 6) | (c & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += code;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

float TextWidth(FontAtlas& atlas, std::string_view text) {
    float widest = 0.0f;
    for (const std::u32string& line : SplitLines(DecodeUtf8(text))) {
        float width = 0.0f;
        for (char32_t c : line) width += atlas.GlyphFor(c).advance;
        widest = std::max(widest, width);
    }
    return widest;
}

std::vector<GlyphQuad> LayoutText(FontAtlas& atlas, std::string_view text, const ScreenRect& rect,
                                  TextAnchor alignment) {
    const std::vector<std::u32string> lines = SplitLines(DecodeUtf8(text));
    const float blockHeight =
        atlas.ascender() - atlas.descender() + atlas.lineHeight() * static_cast<float>(lines.size() - 1);
    const float top = rect.y + (rect.height - blockHeight) * VerticalShare(alignment);
    std::vector<float> widths(lines.size(), 0.0f);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        for (char32_t c : lines[l]) widths[l] += atlas.GlyphFor(c).advance;
    }

    std::vector<GlyphQuad> quads;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // Whole pixels keep the glyphs sharp.
        float pen = std::round(rect.x + (rect.width - widths[l]) * HorizontalShare(alignment));
        const float baseline =
            std::round(top + atlas.ascender() + atlas.lineHeight() * static_cast<float>(l));
        for (char32_t c : lines[l]) {
            const Glyph& g = atlas.GlyphFor(c);
            if (g.width > 0) {
                GlyphQuad q;
                q.rect = {pen + static_cast<float>(g.left), baseline - static_cast<float>(g.top),
                          static_cast<float>(g.width), static_cast<float>(g.height)};
                q.uv0 = {static_cast<float>(g.x), static_cast<float>(g.y)};
                q.uv1 = {static_cast<float>(g.x + g.width), static_cast<float>(g.y + g.height)};
                quads.push_back(q);
            }
            pen += g.advance;
        }
    }
    return quads;
}

}  // namespace engine
