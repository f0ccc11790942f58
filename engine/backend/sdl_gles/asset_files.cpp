#include "engine/backend/sdl_gles/asset_files.hpp"

#include <SDL.h>

#include "engine/backend/sdl_gles/image_io.hpp"
#include "engine/resources/resources.hpp"

namespace engine {

std::string TextureFile(const std::string& assetRoot, const std::string& path) {
    return assetRoot + "/textures/" + path + ".png";
}

std::string AudioFile(const std::string& assetRoot, const std::string& path) {
    return assetRoot + "/audio/" + path + ".wav";
}

void InstallAssetFileLoaders(Resources& resources, const std::string& assetRoot) {
    resources.SetLoader<Texture>([assetRoot](const std::string& path) -> std::unique_ptr<Resource> {
        int w = 0;
        int h = 0;
        if (!ReadPngSize(TextureFile(assetRoot, path), w, h)) return nullptr;
        return std::make_unique<Texture>(path, w, h);
    });
    resources.SetLoader<AudioClip>([assetRoot](const std::string& path) -> std::unique_ptr<Resource> {
        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        if (SDL_LoadWAV(AudioFile(assetRoot, path).c_str(), &spec, &data, &bytes) == nullptr) return nullptr;
        SDL_FreeWAV(data);
        const double frameBytes = static_cast<double>(SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
        const double seconds = static_cast<double>(bytes) / (frameBytes * spec.freq);
        return std::make_unique<AudioClip>(path, static_cast<float>(seconds));
    });
}

}  // namespace engine
