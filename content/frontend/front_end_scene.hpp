#pragma once
// Scene 0, the front end: the menu with its click sound and font, the options panel (picture,
// two sliders, two texts, the close button and the unused sound switch), the loading bar, a
// backdrop behind it all, and the host's reward receiver.
#include "engine/core/world.hpp"

namespace content {

void BuildFrontEndScene(engine::World& world);

}  // namespace content
