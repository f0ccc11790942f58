#pragma once
// A jump button the match screen carries; jumping is not part of the game, so it does nothing.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace touchline {

class Jump_Button : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;  // data only, never read
};

}  // namespace touchline
