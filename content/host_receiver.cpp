#include "content/host_receiver.hpp"

#include "game/host/called.hpp"
#include "game/host/communicator.hpp"
#include "game/host/host_names.hpp"

namespace content {

void EnsureHostReceiver(engine::World& world) {
    if (world.Find(touchline::host_names::kReceiver) != nullptr) return;
    engine::GameObject& o = world.CreateObject(touchline::host_names::kReceiver);
    o.AddComponent<touchline::Communicator>();
    o.AddComponent<touchline::called>();
}

}  // namespace content
