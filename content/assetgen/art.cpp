#include "content/assetgen/art.hpp"

#include "content/assetgen/manifest.hpp"

#include <stdexcept>
#include <string>

namespace assetgen {

std::vector<PictureRecipe> AllPictures() {
    std::vector<PictureRecipe> all;
    for (auto family : {HudArt(), MinimapArt(), ResultArt(), ControlArt(), MenuArt(), MenuScreenArt(),
                        FormationArt(), FlagArt()}) {
        all.insert(all.end(), family.begin(), family.end());
    }
    return all;
}

const PictureRecipe* FindPicture(std::string_view path) {
    static const std::vector<PictureRecipe> all = AllPictures();
    for (const PictureRecipe& recipe : all) {
        if (recipe.path == path) return &recipe;
    }
    return nullptr;
}

Canvas PaintPicture(std::string_view path) {
    const PictureRecipe* recipe = FindPicture(path);
    if (recipe == nullptr) throw std::runtime_error("no painter for \"" + std::string(path) + "\"");
    const AssetEntry* entry = nullptr;
    for (const AssetEntry& e : kAssets) {
        if (e.path == path && e.kind == AssetKind::Texture) entry = &e;
    }
    if (entry == nullptr) throw std::runtime_error("\"" + std::string(path) + "\" is not in the manifest");
    Canvas canvas(entry->width, entry->height);
    recipe->paint(canvas);
    return canvas;
}

}  // namespace assetgen
