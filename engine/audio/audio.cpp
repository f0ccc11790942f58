#include "engine/audio/audio.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"

namespace engine {

int RecordingAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    played_.push_back({now_, clip.path(), volume, loop});
    return static_cast<int>(played_.size()) - 1;
}

void RecordingAudioDevice::SetVoiceVolume(int voice, float volume) {
    if (voice >= 0 && voice < static_cast<int>(played_.size()))
        played_[static_cast<std::size_t>(voice)].volume = volume;
}

Audio::Audio() {
    auto rec = std::make_unique<RecordingAudioDevice>();
    recorder_ = rec.get();
    device_ = std::move(rec);
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    recorder_ = dynamic_cast<RecordingAudioDevice*>(device_.get());
    device_->SetMasterVolume(master_);
}

void Audio::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    device_->SetMasterVolume(master_);
}

void Audio::SetClock(double now) {
    now_ = now;
    if (recorder_ != nullptr) recorder_->SetClock(now);
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (clip == nullptr) return;
    startedAt_ = world().audio().now();
    const int voice = world().audio().device().Play(*clip, volume, loop);
    loopVoice_ = loop ? voice : -1;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (loopVoice_ >= 0 && isPlaying()) world().audio().device().SetVoiceVolume(loopVoice_, value);
}

void AudioSource::PlayOneShot(AudioClip& oneShot) { world().audio().device().Play(oneShot, volume, false); }

bool AudioSource::isPlaying() const {
    if (startedAt_ < 0.0 || clip == nullptr) return false;
    return loop || world().audio().now() - startedAt_ < clip->length();
}

}  // namespace engine
