#pragma once
// Sound: audio sources on objects play clips through a device. Headless runs use the recording
// device, which keeps a list of what played and when.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

class AudioClip;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Play(const AudioClip& clip, float volume, bool loop) = 0;
};

class RecordingAudioDevice final : public AudioDevice {
public:
    struct Played {
        double time;
        std::string clip;
    };
    void Play(const AudioClip& clip, float volume, bool loop) override;
    const std::vector<Played>& played() const { return played_; }
    void SetClock(double now) { now_ = now; }

private:
    std::vector<Played> played_;
    double now_ = 0.0;
};

class Audio {
public:
    Audio();
    AudioDevice& device() { return *device_; }
    // The recording device when no other is attached, else null.
    RecordingAudioDevice* recorder() { return recorder_; }
    void SetDevice(std::unique_ptr<AudioDevice> device);
    void SetClock(double now);
    double now() const { return now_; }

private:
    std::unique_ptr<AudioDevice> device_;
    RecordingAudioDevice* recorder_ = nullptr;
    double now_ = 0.0;
};

class AudioSource : public Component {
public:
    AudioSource() : Component(NoFrameCallbacks{}) {}
    AudioClip* clip = nullptr;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void Start() override;
    void Play();
    void PlayOneShot(AudioClip& clip);
    void Stop() { startedAt_ = -1.0; }
    bool isPlaying() const;

private:
    double startedAt_ = -1.0;
};

}  // namespace engine
