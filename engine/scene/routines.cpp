#include "engine/scene/routines.hpp"

#include <algorithm>

namespace engine {

Routines::~Routines() {
    for (Running& r : running_) r.handle.destroy();
}

void Routines::Start(Component& owner, Routine routine) {
    Running r{Ref<Component>(&owner), routine.release()};
    if (!r.handle) return;
    Resume(r, now_);
    if (r.handle.done()) {
        r.handle.destroy();
        return;
    }
    running_.push_back(r);
}

void Routines::StopAll(Component& owner) {
    for (Running& r : running_) {
        if (r.owner.get() == &owner) r.owner = nullptr;
    }
}

void Routines::Resume(Running& r, double now) {
    r.handle.resume();
    if (!r.handle.done() && r.handle.promise().wait == RoutineWait::Seconds) {
        r.handle.promise().wakeAt = now + r.handle.promise().seconds;
    }
}

void Routines::ResumeWhere(RoutineWait kind, double now) {
    now_ = now;
    // Routines started while these run wait for the next round.
    const std::size_t n = running_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Running r = running_[i];
        if (!r.owner || r.handle.done()) continue;
        auto& p = r.handle.promise();
        const bool due = p.wait == kind || (kind == RoutineWait::NextFrame && p.wait == RoutineWait::Seconds && now >= p.wakeAt);
        if (!due || !r.owner->isActiveAndEnabled()) continue;
        Resume(r, now);
    }
    std::erase_if(running_, [](Running& r) {
        if (r.owner && !r.handle.done()) return false;
        r.handle.destroy();
        return true;
    });
}

void Routines::ResumeFrame(double now) { ResumeWhere(RoutineWait::NextFrame, now); }
void Routines::ResumeEndOfFrame(double now) { ResumeWhere(RoutineWait::EndOfFrame, now); }

}  // namespace engine
