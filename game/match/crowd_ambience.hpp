#pragma once
// A quiet crowd under the whole match that swells when a goal goes in and settles again. It
// reads the score and plays a looping murmur; it changes nothing of the match.
#include "engine/audio/audio.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace touchline {

class InGameState_Script;

class CrowdAmbience : public engine::Component {
public:
    static constexpr float kQuiet = 0.22f;       // the murmur in play
    static constexpr float kSwell = 0.75f;       // its peak after a goal
    static constexpr float kRiseSeconds = 0.4f;  // up to the peak
    static constexpr float kHoldSeconds = 2.5f;  // at the peak
    static constexpr float kFallSeconds = 4.0f;  // back to quiet

    engine::Ref<InGameState_Script> ingame;
    engine::Ref<engine::AudioSource> source;  // loaded at start with "Crowd_Ambience", looping

    // The loudness a given time after a goal.
    static float LoudnessAfterGoal(float seconds);

    void Start() override;
    void Update() override;

private:
    int goalsHeard_ = 0;
    float sinceGoal_ = -1.0f;  // negative: no goal to swell for
};

}  // namespace touchline
