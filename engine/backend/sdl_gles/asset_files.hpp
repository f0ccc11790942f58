#pragma once
// Where the window backend finds a resource's file, and loaders that make Texture and AudioClip
// resources from those files: <assetRoot>/textures/<path>.png and <assetRoot>/audio/<path>.wav.
#include <string>

namespace engine {

class Resources;

std::string TextureFile(const std::string& assetRoot, const std::string& path);
std::string AudioFile(const std::string& assetRoot, const std::string& path);

// A texture's size comes from its PNG header, a clip's length from its WAV data.
void InstallAssetFileLoaders(Resources& resources, const std::string& assetRoot);

}  // namespace engine
