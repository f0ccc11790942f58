#pragma once
// The recipes: one painter per picture and one synthesiser per sound, found by resource path.
// Each family of pictures lives in its own file and lists its recipes here.
#include <span>
#include <string_view>
#include <vector>

#include "content/assetgen/canvas.hpp"

namespace assetgen {

// Paints the whole picture; the canvas already has the size that the manifest gives.
using Painter = void (*)(Canvas&);
struct PictureRecipe {
    std::string_view path;
    Painter paint;
};

// Fills every sample (-1..1) of a clip of the manifest's length.
using Synth = void (*)(std::span<float> samples, float sampleRate);
struct SoundRecipe {
    std::string_view path;
    Synth synth;
};

std::span<const PictureRecipe> HudArt();
std::span<const PictureRecipe> MinimapArt();
std::span<const PictureRecipe> ResultArt();
std::span<const PictureRecipe> ControlArt();
std::span<const PictureRecipe> MenuArt();
std::span<const PictureRecipe> MenuScreenArt();
std::span<const PictureRecipe> FormationArt();
std::span<const PictureRecipe> FlagArt();
std::span<const SoundRecipe> Sounds();

// Every family's pictures together, and one by path (null when none paints it).
std::vector<PictureRecipe> AllPictures();
const PictureRecipe* FindPicture(std::string_view path);
// A picture painted at its manifest size, for art that shows another piece of art (and for the
// generator itself). Throws when the manifest or the recipes lack the path.
Canvas PaintPicture(std::string_view path);

}  // namespace assetgen
