#pragma once
// Scenes by index, each made by a builder function, with the list of assets it needs ready. A
// load replaces every object that is not kept alive across loads; it is applied at the end of
// the frame that asked for it.
//
// A background load prepares the scene's assets on a worker thread while the current scene runs
// on; its progress goes from 0 to 0.9 with the share of assets done and is published at the end
// of each frame. Once it is at 0.9 and activation is allowed, the builder runs on the frame
// thread at the end of that frame, creating the objects and bodies, and finds its assets ready.
// An immediate load needs no list: its builder makes what it needs as it goes.
//
// A newer load wins: an immediate load, or another background load, asked for while a background
// load runs cancels it (its operation never completes), so a stale load never replaces a newer
// scene. Cancelling, and the world going, join the worker.
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/resources/asset_list.hpp"
#include "engine/scene/load_pacing.hpp"

namespace engine {

class World;
class BackgroundLoad;

// A background load's progress once its assets are all ready; it stops there until activation
// is allowed.
inline constexpr float kLoadedProgress = 0.9f;

struct AsyncOperation {
    float progress = 0.0f;  // 0 to kLoadedProgress while loading, 1 once the scene is active
    bool allowSceneActivation = true;
    bool isDone = false;
};

// What the scene manager was asked and did, for a tool that watches a run from outside.
struct SceneEvent {
    enum class Kind {
        Load,            // an immediate load asked for
        BackgroundLoad,  // a background load asked for
        Progress,        // a background load's progress moved on (to `progress`)
        Cancelled,       // a background load stopped by a newer one
        Activated,       // the scene replaced the one before
    };
    Kind kind;
    int index;
    float progress = 0.0f;
};

class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world);
    ~SceneManager();

    void Register(int index, Builder builder, AssetList assets = {});
    bool Has(int index) const { return scenes_.count(index) != 0; }

    // Replaces the scene at the end of this frame. An unknown index is logged and ignored.
    void LoadScene(int index);
    // Starts a background load; the scene replaces the current one at the end of the first frame
    // in which progress has reached 0.9 and activation is allowed. An unknown index is logged
    // and gives an operation that never completes.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    // Stops the background load, if one runs, and waits for its worker.
    void CancelBackgroundLoad();
    bool loadingInBackground() const { return background_ != nullptr; }

    // Lockstep (the default, for headless runs): the worker prepares one asset a frame and the
    // frame waits for it, so a load takes the same frames every run. Free (a window): the worker
    // runs flat out. Frame thread (a platform without threads): one asset a frame, prepared by
    // the frame itself. Applies to loads started afterwards.
    void SetLoadPacing(LoadPacing pacing) { pacing_ = pacing; }
    // For tests: the progress reported stays at or below `progress` (and the scene is held back
    // while that is below 0.9) until released. The work itself goes on.
    void HoldProgressAt(float progress) { hold_ = progress; }
    void ReleaseProgress() { hold_.reset(); }

    // Told of every SceneEvent as it happens, on the frame thread; it must not load scenes.
    void SetObserver(std::function<void(const SceneEvent&)> observer) { observer_ = std::move(observer); }

    // Seconds the last finished background load's worker spent on its assets.
    double lastLoadWorkSeconds() const { return lastWorkSeconds_; }

    int activeScene() const { return active_; }
    // Called by the world at the end of every frame.
    void EndOfFrame();

private:
    struct Scene {
        Builder builder;
        std::shared_ptr<const AssetList> assets;
    };
    struct Background {
        int index = -1;
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<BackgroundLoad> work;
    };
    void Activate(int index);
    bool Known(int index) const;
    void AdvanceBackground();
    void Tell(SceneEvent::Kind kind, int index, float progress = 0.0f) const {
        if (observer_) observer_({kind, index, progress});
    }

    World& world_;
    std::map<int, Scene> scenes_;
    int active_ = -1;
    int pending_ = -1;
    std::unique_ptr<Background> background_;
    LoadPacing pacing_ = LoadPacing::Lockstep;
    std::optional<float> hold_;
    double lastWorkSeconds_ = 0.0;
    std::function<void(const SceneEvent&)> observer_;
};

}  // namespace engine
