#pragma once
// One line near the top of the screen, for the first seconds of the run, when the game plays
// without sound because the machine has no sound device: the player is told once, not left to
// wonder. It stays across scene loads and then goes for good.
#include "engine/core/component.hpp"

namespace engine {

class NoSoundNotice : public Component {
public:
    static constexpr float kSeconds = 6.0f;
    static constexpr const char* kText = "No sound: this machine has no sound device";

    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    float shownFor_ = 0.0f;
};

}  // namespace engine
