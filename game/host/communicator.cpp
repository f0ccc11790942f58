#include "game/host/communicator.hpp"

#include "engine/core/world.hpp"

namespace touchline {

void Communicator::Awake() { world().DontDestroyOnLoad(gameObject()); }

}  // namespace touchline
