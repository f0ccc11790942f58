#pragma once
// Plays clips through SDL2_mixer. Each clip's WAV is read once, from
// <assetRoot>/audio/<path>.wav, and kept. Without a working sound device the game stays silent
// instead of failing.
#include <map>
#include <string>

#include "engine/audio/audio.hpp"

struct Mix_Chunk;

namespace engine {

class Log;

class MixerAudioDevice final : public AudioDevice {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 16;  // sounds at once, grown on demand
    static constexpr int kMaxChannels = 64;

    MixerAudioDevice(std::string assetRoot, Log& log);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVoiceVolume(int voice, float volume) override;
    void SetMasterVolume(float volume) override;
    void Prepare(const AudioClip& clip) override;

    bool isOpen() const { return open_; }
    // Sounds playing now.
    int playingCount() const;

private:
    Mix_Chunk* ChunkFor(const std::string& path);
    int FreeChannel();

    std::string assetRoot_;
    Log& log_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: the file could not be read
    std::map<int, float> voiceVolume_;          // each channel's own volume, before the master's
    float master_ = 1.0f;
};

}  // namespace engine
