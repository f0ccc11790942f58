#pragma once
// A behaviour attached to an object. The world calls the hooks below from its frame loop
// (see world.hpp for the order); a disabled component, or one on an inactive object, gets none.
#include <string_view>

#include "engine/core/handle.hpp"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, and its object is active in the hierarchy.
    inline bool isActiveAndEnabled() const;  // defined with GameObject
    // Whether Start() has run.
    bool started() const { return started_; }

    // Called by the world. Override what the component needs.
    virtual void Awake() {}       // once, when added
    virtual void Start() {}       // once, before the first Update
    virtual void Update() {}      // every frame
    virtual void LateUpdate() {}  // every frame, after every Update and the animation pose
    virtual void OnGUI() {}       // every GUI pass (two a frame: layout, then repaint)
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionStay(const Collision&) {}
    // A message sent by name from outside the game (the app's host). Return true if handled.
    virtual bool OnMessage(std::string_view /*method*/, std::string_view /*argument*/) { return false; }

protected:
    Component() = default;
    // For the engine's own parts (renderers, colliders, bodies...), which need no Update,
    // LateUpdate or OnGUI: the frame loop then passes them by.
    struct NoFrameCallbacks {};
    explicit Component(NoFrameCallbacks) : frameCallbacks_(false) {}
    // For an overlay over the whole game (the host's own panels): its OnGUI runs before every
    // other in the layout pass, so its buttons take presses first, and after every other in the
    // repaint pass, so it draws on top.
    struct GuiOverlay {};
    explicit Component(GuiOverlay) : guiOverlay_(true) {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool frameCallbacks_ = true;
    bool guiOverlay_ = false;
    bool enabled_ = true;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

// The owner, for isActiveAndEnabled, which is asked for by every callback and so is inline.
#include "engine/core/game_object.hpp"
