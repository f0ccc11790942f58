#include "engine/backend/sdl_gles/audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/backend/sdl_gles/quiet_alsa.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"

namespace engine {

MixerAudioDevice::MixerAudioDevice(std::string assetRoot, Log& log)
    : assetRoot_(std::move(assetRoot)), log_(log) {
    SendAlsaErrorsTo(&log_);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Error(std::string("no audio device, sound is off: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.Error(std::string("cannot open the audio device, sound is off: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

MixerAudioDevice::~MixerAudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SendAlsaErrorsTo(nullptr);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    const std::string file = AudioFile(assetRoot_, path).string();
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) log_.Error("cannot read sound \"" + file + "\": " + Mix_GetError());
    chunks_[path] = chunk;  // a failure is remembered too, so it is reported once
    return chunk;
}

void MixerAudioDevice::Prepare(const AudioClip& clip) {
    if (open_) ChunkFor(clip.path());
}

int MixerAudioDevice::FreeChannel() {
    const int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) return channel;
    const int count = Mix_AllocateChannels(-1);
    if (count >= kMaxChannels) return -1;  // that many at once: drop this one
    Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
    return count;
}

int MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (!open_) return -1;
    Mix_Chunk* chunk = ChunkFor(clip.path());
    if (chunk == nullptr) return -1;
    const int channel = FreeChannel();
    if (channel < 0) return -1;
    SetVoiceVolume(channel, volume);
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerAudioDevice::SetVoiceVolume(int voice, float volume) {
    if (!open_ || voice < 0) return;
    voiceVolume_[voice] = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(voice, static_cast<int>(voiceVolume_[voice] * master_ * MIX_MAX_VOLUME));
}

void MixerAudioDevice::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    for (const auto& [voice, own] : voiceVolume_)
        Mix_Volume(voice, static_cast<int>(own * master_ * MIX_MAX_VOLUME));
}

int MixerAudioDevice::playingCount() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace engine
