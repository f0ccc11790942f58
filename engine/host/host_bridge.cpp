#include "engine/host/host_bridge.hpp"

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace engine {

void HostBridge::Post(std::string objectName, std::string method, std::string argument) {
    const std::lock_guard lock(mutex_);
    inbox_.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void HostBridge::Deliver(World& world) {
    std::vector<Message> batch;
    {
        const std::lock_guard lock(mutex_);
        batch.swap(inbox_);
    }
    for (const Message& m : batch) {
        GameObject* target = world.Find(m.objectName);
        bool handled = false;
        if (target != nullptr) {
            for (const auto& c : target->components()) {
                if (c->isActiveAndEnabled() && c->OnMessage(m.method, m.argument)) handled = true;
            }
        }
        if (!handled) world.log().Error("host message " + m.method + " for " + m.objectName + " found no receiver");
    }
}

DesktopHost::DesktopHost(Log& log, std::string activityClass)
    : log_(log), activityClass_(std::move(activityClass)) {}

void DesktopHost::CallStatic(std::string_view method) {
    calls_.emplace_back(method);
    log_.Info("host: " + activityClass_ + "." + std::string(method) + "()");
    if (method == reward_.method) ++rewardRequests_;
}

}  // namespace engine
