#include "engine/host/host_bridge.hpp"

#include <algorithm>
#include <iterator>

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/log/printable.hpp"
#include "engine/store/store.hpp"

namespace engine {

bool HostBridge::Post(std::string objectName, std::string method, std::string argument) {
    const std::lock_guard lock(mutex_);
    if (inbox_.size() >= kMaxQueued) {
        ++dropped_;
        return false;
    }
    inbox_.push_back({std::move(objectName), std::move(method), std::move(argument)});
    return true;
}

void HostBridge::PostError(std::string text) {
    const std::lock_guard lock(mutex_);
    // Bounded like the messages, so a flood of broken texts cannot grow the queue without end.
    if (inbox_.size() >= kMaxQueued) {
        ++dropped_;
        return;
    }
    inbox_.push_back({std::string(), std::string(), std::move(text), true});
}

void HostBridge::Deliver(World& world) {
    std::vector<Message> batch;
    std::size_t dropped = 0;
    {
        const std::lock_guard lock(mutex_);
        const std::size_t n = std::min(inbox_.size(), kPerFrame);
        batch.assign(std::make_move_iterator(inbox_.begin()), std::make_move_iterator(inbox_.begin() + n));
        inbox_.erase(inbox_.begin(), inbox_.begin() + n);
        std::swap(dropped, dropped_);
    }
    if (dropped > 0) {
        world.log().Error("host: dropped " + std::to_string(dropped) + " messages: more than " +
                          std::to_string(kMaxQueued) + " were waiting to be delivered");
    }
    if (batch.empty()) return;
    // What the messages save (rewards) goes to the disk in one commit, not one a message.
    Store& store = world.store();
    store.BeginBatch();
    for (const Message& m : batch) {
        if (m.problem) {
            world.log().Error(m.argument);
            continue;
        }
        GameObject* target = world.Find(m.objectName);
        bool handled = false;
        if (target != nullptr) {
            for (const auto& c : target->components()) {
                if (c->isActiveAndEnabled() && c->OnMessage(m.method, m.argument)) handled = true;
            }
        }
        if (!handled) {
            world.log().Error("host message " + Printable(m.method) + " for " + Printable(m.objectName) +
                              " found no receiver");
        }
    }
    store.EndBatch();
}

DesktopHost::DesktopHost(Log& log, std::string activityClass)
    : log_(log), activityClass_(std::move(activityClass)) {}

void DesktopHost::CallStatic(std::string_view method) {
    calls_.emplace_back(method);
    const bool taken = outside_ && outside_(method);
    log_.Info("host: " + activityClass_ + "." + Printable(method) + "()" +
              (taken ? ", taken by the outside host" : ""));
    if (method == reward_.method && !taken) ++rewardRequests_;
}

}  // namespace engine
