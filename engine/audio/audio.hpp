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
    // Returns a voice, by which a looping sound's volume can follow the game, or -1 when the
    // sound could not be played.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    // Scales every sound, playing and to come; 0 silences them all.
    virtual void SetMasterVolume(float volume) = 0;
    // Decodes the clip now, so that its first Play does not stall a frame. A device that keeps
    // no decoded sounds has nothing to do.
    virtual void Prepare(const AudioClip& /*clip*/) {}
};

class RecordingAudioDevice final : public AudioDevice {
public:
    struct Played {
        double time;
        std::string clip;
        float volume = 1.0f;  // as it is now, for a voice whose volume was changed
        bool loop = false;
    };
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVoiceVolume(int voice, float volume) override;
    void SetMasterVolume(float volume) override { master_ = volume; }
    const std::vector<Played>& played() const { return played_; }
    float masterVolume() const { return master_; }
    void SetClock(double now) { now_ = now; }

private:
    std::vector<Played> played_;
    double now_ = 0.0;
    float master_ = 1.0f;
};

class Audio {
public:
    Audio();
    AudioDevice& device() { return *device_; }
    // The recording device when no other is attached, else null.
    RecordingAudioDevice* recorder() { return recorder_; }
    // The master volume carries over to a device attached later.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    void SetMasterVolume(float volume);
    float masterVolume() const { return master_; }
    void SetClock(double now);
    double now() const { return now_; }

private:
    std::unique_ptr<AudioDevice> device_;
    RecordingAudioDevice* recorder_ = nullptr;
    double now_ = 0.0;
    float master_ = 1.0f;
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
    // Sets `volume`, and the loudness of this source's looping sound if one plays.
    void SetVolume(float value);

private:
    double startedAt_ = -1.0;
    int loopVoice_ = -1;
};

}  // namespace engine
