#pragma once
// Scenes by index, each made by a builder function. A load replaces every object that is not
// kept alive across loads; it is applied at the end of the frame that asked for it. A background
// load reports progress from 0 to 0.9 over a few frames and then waits until activation is
// allowed, as a streamed load would.
#include <functional>
#include <map>
#include <memory>

namespace engine {

class World;

struct AsyncOperation {
    float progress = 0.0f;           // 0 to 0.9 while loading, 1 once the scene is active
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
public:
    using Builder = std::function<void(World&)>;
    // Progress gained per frame by a background load.
    static constexpr float kProgressPerFrame = 0.15f;

    explicit SceneManager(World& world) : world_(world) {}

    void Register(int index, Builder builder) { builders_[index] = std::move(builder); }
    bool Has(int index) const { return builders_.count(index) != 0; }

    // Replaces the scene at the end of this frame. An unknown index is logged and ignored.
    void LoadScene(int index);
    // Starts a background load; the scene replaces the current one at the end of the first frame
    // in which progress has reached 0.9 and activation is allowed.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);

    // A background load reports no more than `atMost` until the hold is lifted, as a slow disk
    // would; tests use it to look at a load that stalls part way.
    void HoldBackgroundProgress(float atMost) { progressHold_ = atMost; }
    void ReleaseBackgroundProgress() { progressHold_ = 1.0f; }

    int activeScene() const { return active_; }
    // Called by the world at the end of every frame.
    void EndOfFrame();

private:
    void Activate(int index);

    World& world_;
    std::map<int, Builder> builders_;
    int active_ = -1;
    int pending_ = -1;
    int asyncIndex_ = -1;
    std::shared_ptr<AsyncOperation> async_;
    float progressHold_ = 1.0f;
};

}  // namespace engine
