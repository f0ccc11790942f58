#include "engine/core/world.hpp"

#include <algorithm>

#include "engine/animation/animation_system.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/assert.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/routines.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/store.hpp"

namespace engine {

World::World()
    : log_(std::make_unique<Log>()),
      physics_(std::make_unique<Physics>(*this)),
      animation_(std::make_unique<AnimationSystem>(*this)),
      gui_(std::make_unique<Gui>(*this)),
      input_(std::make_unique<Input>()),
      resources_(std::make_unique<Resources>(*log_)),
      audio_(std::make_unique<Audio>()),
      scenes_(std::make_unique<SceneManager>(*this)),
      routines_(std::make_unique<Routines>()),
      // A desktop host that names no class, until the app sets the game's own.
      host_(std::make_unique<DesktopHost>(*log_, std::string())) {}

World::~World() {
    // A background load's worker fills the resources: it stops before anything goes.
    scenes_->CancelBackgroundLoad();
    // Components may touch subsystems as they go, so objects go first.
    for (auto& o : objects_) {
        for (auto& c : o->components_) {
            if (!c->destroyed_) c->OnDestroy();
        }
    }
    objects_.clear();
}

Store& World::store() {
    if (store_ == nullptr) {
        ownStore_ = Store::Open(":memory:");
        store_ = ownStore_.get();
    }
    return *store_;
}

void World::SetHost(std::unique_ptr<HostBridge> host) { host_ = std::move(host); }

GameObject& World::CreateObject(std::string name) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    ref.handleId_ = handles_.Acquire(&ref);
    ref.table_ = &handles_;
    objects_.push_back(std::move(obj));
    return ref;
}

void World::Register(Component& c) {
    c.handleId_ = handles_.Acquire(&c);
    c.table_ = &handles_;
    if (c.frameCallbacks_) components_.emplace_back(&c);
    unstarted_.emplace_back(&c);
}

void World::Destroy(GameObject& object) { MarkDestroyed(object); }
void World::Destroy(Component& component) { MarkDestroyed(component); }

void World::MarkDestroyed(Component& c) {
    if (c.destroyed_) return;
    if (c.isActiveAndEnabled()) c.OnDisable();
    c.OnDestroy();
    c.destroyed_ = true;
    ++c.owner_->componentsVersion_;
    routines_->StopAll(c);
    handles_.Release(c.handleId_);
    anyDestroyed_ = true;
}

void World::MarkDestroyed(GameObject& object) {
    if (object.destroyed_) return;
    for (Transform* child : object.transform().children()) MarkDestroyed(child->gameObject());
    for (auto& c : object.components_) MarkDestroyed(*c);
    object.destroyed_ = true;
    ++hierarchyVersion_;
    handles_.Release(object.handleId_);
    anyDestroyed_ = true;
}

void World::DontDestroyOnLoad(GameObject& object) {
    object.transform().root()->gameObject().keepOnLoad_ = true;
}

void World::ClearScene() {
    // A new scene's physics starts on a step of its own, however far the old one had got into
    // its next step: a scene plays the same whenever it was loaded.
    physicsClock_ = 0.0;
    for (auto& o : objects_) {
        if (!o->destroyed_ && !o->transform().root()->gameObject().keepOnLoad_) MarkDestroyed(*o);
    }
    FreeDestroyed();
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy() && o->name() == name) return o.get();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    }
    return out;
}

template <class Fn>
void World::ForEachLive(Fn&& fn) {
    // Components added during the loop wait for the next frame.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i].get();
        if (c != nullptr && c->started_ && c->isActiveAndEnabled()) fn(*c);
    }
}

void World::StartPending() {
    // Start() may add components; those start in this same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i].get();
        if (c == nullptr || c->started_) continue;
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    std::erase_if(unstarted_, [](const Ref<Component>& r) { return !r || r->started_; });
}

void World::StepPhysics(float dt) {
    physicsClock_ += dt;
    int steps = 0;
    // A tiny tolerance keeps 50 steps in one simulated second despite rounding.
    while (physicsClock_ + 1e-7 >= Time::kFixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
        physics_->Step(Time::kFixedDeltaTime);
        physicsClock_ -= Time::kFixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxPhysicsStepsPerFrame && physicsClock_ >= Time::kFixedDeltaTime) physicsClock_ = 0.0;
}

void World::FreeDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    std::erase_if(components_, [](const Ref<Component>& r) { return !r; });
    for (auto& o : objects_) {
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

void World::Frame(float dt) {
    // A frame run from inside another would free what the outer one is still walking through.
    ENGINE_ASSERT(!inFrame_);
    inFrame_ = true;
    struct Leave {
        bool& inFrame;
        ~Leave() { inFrame = false; }
    } leave{inFrame_};
    dt *= time_.timeScale;
    time_.deltaTime = dt;
    time_.time += dt;
    ++time_.frameCount;
    audio_->SetClock(time_.time);

    input_->BeginFrame(time_.time);
    host_->Deliver(*this);
    StartPending();
    StepPhysics(dt);
    ForEachLive([](Component& c) { c.Update(); });
    routines_->ResumeFrame(time_);
    animation_->Sample(dt);
    ForEachLive([](Component& c) { c.LateUpdate(); });
    if (renderer_ != nullptr) renderer_->DrawScene(*this);
    for (GuiPass pass : {GuiPass::Layout, GuiPass::Repaint}) {
        gui_->BeginPass(pass);
        const auto overlays = [](Component& c) {
            if (c.guiOverlay_) c.OnGUI();
        };
        if (pass == GuiPass::Layout) ForEachLive(overlays);
        ForEachLive([](Component& c) {
            if (!c.guiOverlay_) c.OnGUI();
        });
        if (pass == GuiPass::Repaint) ForEachLive(overlays);
        gui_->EndPass();
    }
    if (renderer_ != nullptr) renderer_->DrawGuiAndPresent(*this);
    routines_->ResumeEndOfFrame(time_);
    FreeDestroyed();
    scenes_->EndOfFrame();
}

}  // namespace engine
