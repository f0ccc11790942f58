#include "engine/render/picture_change.hpp"

#include "engine/gui/draw_list.hpp"

namespace engine {

void PictureFingerprint::Add(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        hash_ ^= p[i];
        hash_ *= 1099511628211ull;
    }
}

void PictureFingerprint::Add(const DrawList& list) {
    Add(static_cast<std::uint64_t>(list.size()));
    for (const DrawCommand& c : list.commands()) {
        Add(static_cast<int>(c.kind));
        Add(c.rect.x);
        Add(c.rect.y);
        Add(c.rect.width);
        Add(c.rect.height);
        Add(static_cast<const void*>(c.texture));
        // The length first, so that two texts cut at different places never read alike.
        Add(static_cast<std::uint64_t>(c.text.size()));
        Add(c.text.data(), c.text.size());
        Add(static_cast<const void*>(c.font));
        Add(c.fontSize);
        Add(c.textColor);
        Add(static_cast<int>(c.alignment));
        Add(static_cast<int>(c.shrinkToFit));
        Add(c.tint);
    }
}

}  // namespace engine
