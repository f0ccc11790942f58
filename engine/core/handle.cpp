#include "engine/core/handle.hpp"

namespace engine {

HandleTable::Id HandleTable::Acquire(Object* target) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].target = target;
    return {index, slots_[index].generation};
}

void HandleTable::Release(Id id) {
    ENGINE_ASSERT(Resolve(id) != nullptr);
    if (Resolve(id) == nullptr) return;
    Slot& s = slots_[id.index];
    s.target = nullptr;
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.index);
}

}  // namespace engine
