#include "game/match/crowd_ambience.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline {

float CrowdAmbience::LoudnessAfterGoal(float t) {
    if (t < 0.0f) return kQuiet;
    float share = 0.0f;
    if (t < kRiseSeconds) {
        share = t / kRiseSeconds;
    } else if (t < kRiseSeconds + kHoldSeconds) {
        share = 1.0f;
    } else {
        share = 1.0f - std::min(1.0f, (t - kRiseSeconds - kHoldSeconds) / kFallSeconds);
    }
    return kQuiet + (kSwell - kQuiet) * share;
}

void CrowdAmbience::Start() {
    if (!source) return;
    source->clip = world().resources().Load<engine::AudioClip>("Crowd_Ambience");
    source->loop = true;
    source->volume = kQuiet;
    source->Play();
    if (ingame) goalsHeard_ = ingame->score_local + ingame->score_visiting;
}

void CrowdAmbience::Update() {
    if (!source || !ingame) return;
    const int goals = ingame->score_local + ingame->score_visiting;
    // A new goal swells the crowd; a fresh match (the scores back to 0) just takes the count.
    if (goals > goalsHeard_) sinceGoal_ = 0.0f;
    goalsHeard_ = goals;
    if (sinceGoal_ < 0.0f) return;
    sinceGoal_ += world().time().deltaTime;
    source->SetVolume(LoudnessAfterGoal(sinceGoal_));
    if (sinceGoal_ > kRiseSeconds + kHoldSeconds + kFallSeconds) sinceGoal_ = -1.0f;
}

}  // namespace touchline
