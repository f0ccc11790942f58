#pragma once
// The runtime: owns every object and the subsystems, and runs the frame loop.
//
// One frame, in order:
//   1. gather input (platform or scripted), deliver queued host messages
//   2. Start() on components that have not started
//   3. fixed physics steps of 0.02 s, as many as the elapsed time needs (capped), each followed
//      by its trigger and contact callbacks
//   4. Update()
//   5. routines waiting for the next frame resume
//   6. animation sampled onto bone transforms
//   7. LateUpdate()
//   8. 3D draw (when a renderer is attached)
//   9. two GUI passes: layout (receives this frame's pointer events), then repaint (records
//      the draw commands); overlays go first in the layout pass and last in the repaint pass
//  10. routines waiting for the end of the frame resume
//  11. destroyed objects are freed; a pending scene load is applied
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/random.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"

namespace engine {

class Physics;
class AnimationSystem;
class Gui;
class Input;
class Store;
class Resources;
class Audio;
class SceneManager;
class Routines;
class HostBridge;
class Log;
class Renderer;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Runs one frame of `dt` seconds.
    void Frame(float dt);

    GameObject& CreateObject(std::string name);
    // The object (and its children) stops getting callbacks and its handles read empty at once;
    // its memory goes at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps a root object alive when the next scene is loaded.
    void DontDestroyOnLoad(GameObject& object);
    // Destroys every object not kept alive across scene loads.
    void ClearScene();

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_) {
            if (o->destroyed_ || !o->activeInHierarchy()) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        FindObjectsOfType(out);
        return out;
    }
    // The same into `out`, emptied first: a caller asking every frame keeps its memory.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        out.clear();
        for (const auto& o : objects_) {
            if (o->destroyed_ || !o->activeInHierarchy()) continue;
            for (const auto& c : o->components()) {
                if (c->destroyed_) continue;
                if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
        }
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Screen& screen() { return screen_; }

    Physics& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    Gui& gui() { return *gui_; }
    const Gui& gui() const { return *gui_; }
    Input& input() { return *input_; }
    Resources& resources() { return *resources_; }
    Audio& audio() { return *audio_; }
    SceneManager& scenes() { return *scenes_; }
    const SceneManager& scenes() const { return *scenes_; }
    Routines& routines() { return *routines_; }
    HostBridge& host() { return *host_; }
    Log& log() { return *log_; }

    // The store is opened by the app (or a test) and shared by every scene.
    Store& store();
    void SetStore(Store* store) { store_ = store; }
    void SetHost(std::unique_ptr<HostBridge> host);
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    // For a headless run: while no renderer is attached, animation poses only the bones the game
    // reads (Animation::readBones). Off by default, so that a test can look at every bone.
    void SetSkipUnseenPoses(bool on) { skipUnseenPoses_ = on; }
    bool skipsUnseenPoses() const { return skipUnseenPoses_ && renderer_ == nullptr; }

    // Asks the app to close after this frame (the game's "quit"). Frame loops check it.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Withdraws the request, for a driver that goes on playing after the game asked to close.
    void CancelQuit() { quitRequested_ = false; }

    // Physics steps taken in one frame at most; the rest of a long stall is dropped.
    static constexpr int kMaxPhysicsStepsPerFrame = 5;

private:
    friend class GameObject;
    void Register(Component& component);
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& component);
    void StartPending();
    void StepPhysics(float dt);
    template <class Fn>
    void ForEachLive(Fn&& fn);
    void FreeDestroyed();

    HandleTable handles_;
    // Moves on whenever an object is activated, deactivated, destroyed or moved to another
    // parent: what an object worked out about its ancestors holds until then. Before the
    // objects, which touch it as they go.
    std::uint64_t hierarchyVersion_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> components_;  // those with frame callbacks, in creation order
    std::vector<Ref<Component>> unstarted_;
    bool anyDestroyed_ = false;
    bool quitRequested_ = false;
    bool inFrame_ = false;

    Time time_;
    double physicsClock_ = 0.0;  // simulated time not yet stepped
    Random random_;
    Screen screen_;

    std::unique_ptr<Log> log_;  // first: the others log through it
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<Gui> gui_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Routines> routines_;
    std::unique_ptr<HostBridge> host_;
    std::unique_ptr<Store> ownStore_;  // an in-memory store until the app supplies one
    Store* store_ = nullptr;
    Renderer* renderer_ = nullptr;
    bool skipUnseenPoses_ = false;
};

}  // namespace engine
