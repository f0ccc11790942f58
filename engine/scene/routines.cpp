#include "engine/scene/routines.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace engine {

Routines::~Routines() {
    for (Running& r : running_) r.handle.destroy();
}

void Routines::Start(Component& owner, Routine routine) {
    Running r{Ref<Component>(&owner), routine.release()};
    if (!r.handle) return;
    Resume(r, owner.world().time());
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

void Routines::Resume(Running& r, const Time& clock) {
    r.handle.resume();
    if (r.handle.done()) return;
    auto& p = r.handle.promise();
    p.waitedFrom = clock.frameCount;
    if (p.wait == RoutineWait::Seconds) p.wakeAt = clock.time + p.seconds;
}

void Routines::ResumeWhere(RoutineWait kind, const Time& clock) {
    // Routines started while these run wait for the next round.
    const std::size_t n = running_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Running r = running_[i];
        if (!r.owner || r.handle.done()) continue;
        auto& p = r.handle.promise();
        // A wait begun earlier in this frame (in Start or Update, say) is for a later frame.
        const bool laterFrame = p.waitedFrom < clock.frameCount;
        const bool due = kind == RoutineWait::EndOfFrame
                             ? p.wait == RoutineWait::EndOfFrame
                             : laterFrame && (p.wait == RoutineWait::NextFrame ||
                                              (p.wait == RoutineWait::Seconds && clock.time >= p.wakeAt));
        if (!due || !r.owner->isActiveAndEnabled()) continue;
        Resume(r, clock);
    }
    std::erase_if(running_, [](Running& r) {
        if (r.owner && !r.handle.done()) return false;
        r.handle.destroy();
        return true;
    });
}

void Routines::ResumeFrame(const Time& clock) { ResumeWhere(RoutineWait::NextFrame, clock); }
void Routines::ResumeEndOfFrame(const Time& clock) { ResumeWhere(RoutineWait::EndOfFrame, clock); }

}  // namespace engine
