#pragma once
// Writes a mono 16-bit PCM WAV file from samples in -1..1.
#include <filesystem>
#include <span>

namespace assetgen {

bool WriteWav(const std::filesystem::path& file, std::span<const float> samples, int sampleRate);

}  // namespace assetgen
