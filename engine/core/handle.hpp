#pragma once
// Checked references to objects and components. A handle holds a slot index and the generation
// the slot had when the handle was made; once the target is destroyed the slot's generation moves
// on and every old handle reads empty instead of dangling.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/assert.hpp"

namespace engine {

class Object;

class HandleTable {
public:
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;  // 0 never names a live slot
    };

    Id Acquire(Object* target);
    // Only a live id may be released: releasing one twice would free its slot twice.
    void Release(Id id);
    Object* Resolve(Id id) const {
        if (id.generation == 0) return nullptr;
        ENGINE_ASSERT(id.index < slots_.size());  // every id with a generation came from this table
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.target : nullptr;
    }

private:
    struct Slot {
        Object* target = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

// Base of everything a handle can name.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    HandleTable::Id handleId() const { return handleId_; }
    const HandleTable* handleTable() const { return table_; }

private:
    friend class World;
    HandleTable::Id handleId_{};
    const HandleTable* table_ = nullptr;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT(google-explicit-constructor): plain links read like pointers
        if (target != nullptr && target->handleTable() != nullptr) {
            table_ = target->handleTable();
            id_ = target->handleId();
        }
    }
    // Upcasts only, as for pointers: a Ref<Component> does not become a Ref<Animation> unchecked.
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        Object* target = table_ ? table_->Resolve(id_) : nullptr;
        // Made only from a T, so the slot holds one while the handle can read it.
        ENGINE_ASSERT(target == nullptr || dynamic_cast<T*>(target) != nullptr);
        return static_cast<T*>(target);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    const HandleTable* table_ = nullptr;
    HandleTable::Id id_{};
};

}  // namespace engine
