// touchline_assetgen: draws every picture and synthesises every sound of the manifest.
//
//   touchline_assetgen <dir>     writes <dir>/textures/<path>.png and <dir>/audio/<path>.wav
//   touchline_assetgen --table   prints the manifest as a Markdown table (for the assets README)
//   touchline_assetgen --icons <dir>   writes the app's icons <dir>/icon-192.png and icon-512.png
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/assetgen/art.hpp"
#include "content/assetgen/icon_art.hpp"
#include "content/assetgen/manifest.hpp"
#include "content/assetgen/wav_writer.hpp"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

const SoundRecipe* FindSound(std::string_view path) {
    for (const SoundRecipe& recipe : Sounds()) {
        if (recipe.path == path) return &recipe;
    }
    return nullptr;
}

// The manifest and the recipes must name the same paths, each once.
bool CheckRecipes() {
    bool ok = true;
    std::set<std::string_view> listed;
    for (const AssetEntry& e : kAssets) {
        if (!listed.insert(e.path).second) {
            std::fprintf(stderr, "assetgen: \"%.*s\" is listed twice\n", int(e.path.size()), e.path.data());
            ok = false;
        }
        const bool found =
            e.kind == AssetKind::Texture ? FindPicture(e.path) != nullptr : FindSound(e.path) != nullptr;
        if (!found) {
            std::fprintf(stderr, "assetgen: nothing makes \"%.*s\"\n", int(e.path.size()), e.path.data());
            ok = false;
        }
    }
    std::vector<std::string_view> made;
    for (const PictureRecipe& r : AllPictures()) made.push_back(r.path);
    for (const SoundRecipe& r : Sounds()) made.push_back(r.path);
    for (std::string_view path : made) {
        if (!listed.count(path)) {
            std::fprintf(stderr, "assetgen: \"%.*s\" is made but not in the manifest\n", int(path.size()),
                         path.data());
            ok = false;
        }
    }
    return ok;
}

bool Generate(const fs::path& root) {
    bool ok = true;
    for (const AssetEntry& e : kAssets) {
        const bool texture = e.kind == AssetKind::Texture;
        fs::path file =
            root / (texture ? "textures" : "audio") / (std::string(e.path) + (texture ? ".png" : ".wav"));
        fs::create_directories(file.parent_path());
        bool written = false;
        if (texture) {
            written = PaintPicture(e.path).WritePng(file);
        } else {
            std::vector<float> samples(std::size_t(std::lround(e.seconds * float(e.sampleRate))));
            FindSound(e.path)->synth(samples, float(e.sampleRate));
            written = WriteWav(file, samples, e.sampleRate);
        }
        if (!written) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
            ok = false;
        }
    }
    return ok;
}

void PrintTable() {
    std::printf("| path | kind | size | shows | used by |\n|---|---|---|---|---|\n");
    for (const AssetEntry& e : kAssets) {
        const std::string size = e.kind == AssetKind::Texture
                                     ? std::to_string(e.width) + " x " + std::to_string(e.height)
                                     : std::to_string(int(std::lround(e.seconds * 1000.0f))) + " ms, " +
                                           std::to_string(e.sampleRate) + " Hz";
        std::printf("| \"%.*s\" | %s | %s | %.*s | %.*s |\n", int(e.path.size()), e.path.data(),
                    e.kind == AssetKind::Texture ? "PNG" : "WAV", size.c_str(), int(e.shows.size()),
                    e.shows.data(), int(e.usedBy.size()), e.usedBy.data());
    }
}

// The sizes a web app's manifest needs.
bool GenerateIcons(const fs::path& dir) {
    fs::create_directories(dir);
    bool ok = true;
    for (const int size : {192, 512}) {
        const fs::path file = dir / ("icon-" + std::to_string(size) + ".png");
        if (!PaintIcon(size).WritePng(file)) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--icons") return GenerateIcons(argv[2]) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: touchline_assetgen <output dir> | --table | --icons <dir>\n");
        return 2;
    }
    try {
        if (!CheckRecipes()) return 1;
        if (std::string_view(argv[1]) == "--table") {
            PrintTable();
            return 0;
        }
        return Generate(argv[1]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
}
