#include "engine/audio/audio.hpp"

#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"

namespace engine {

void RecordingAudioDevice::Play(const AudioClip& clip, float, bool) {
    played_.push_back({now_, clip.path()});
}

Audio::Audio() {
    auto rec = std::make_unique<RecordingAudioDevice>();
    recorder_ = rec.get();
    device_ = std::move(rec);
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    recorder_ = dynamic_cast<RecordingAudioDevice*>(device_.get());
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
    world().audio().device().Play(*clip, volume, loop);
}

void AudioSource::PlayOneShot(AudioClip& oneShot) {
    world().audio().device().Play(oneShot, volume, false);
}

bool AudioSource::isPlaying() const {
    if (startedAt_ < 0.0 || clip == nullptr) return false;
    return loop || world().audio().now() - startedAt_ < clip->length();
}

}  // namespace engine
