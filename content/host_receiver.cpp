#include "content/host_receiver.hpp"

#include "game/host/called.hpp"
#include "game/host/communicator.hpp"

namespace content {

void EnsureHostReceiver(engine::World& world) {
    if (world.Find(kHostReceiverName) != nullptr) return;
    engine::GameObject& o = world.CreateObject(kHostReceiverName);
    o.AddComponent<touchline::Communicator>();
    o.AddComponent<touchline::called>();
}

}  // namespace content
