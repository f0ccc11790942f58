#pragma once
// One line across the top of the screen for as long as the store cannot save what the game sets
// (a read-only or locked file, a full disk), in every scene: the player must not believe that
// what they earn this run is kept. It stays across scene loads.
#include "engine/core/component.hpp"

namespace engine {

class SaveNotice : public Component {
public:
    // Drawn after every scene's own GUI, so that no page's pictures cover it.
    SaveNotice() : Component(GuiOverlay{}) {}
    void Awake() override;
    void OnGUI() override;
};

}  // namespace engine
