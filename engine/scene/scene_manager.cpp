#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace engine {

void SceneManager::LoadScene(int index) {
    if (!Has(index)) {
        world_.log().Error("no scene with index " + std::to_string(index));
        return;
    }
    pending_ = index;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Has(index)) {
        world_.log().Error("no scene with index " + std::to_string(index));
        return op;  // never completes, as nothing can be loaded
    }
    async_ = op;
    asyncIndex_ = index;
    return op;
}

void SceneManager::EndOfFrame() {
    if (pending_ >= 0) {
        const int index = pending_;
        pending_ = -1;
        Activate(index);
        return;
    }
    if (!async_) return;
    if (async_->progress < 0.9f) {
        const float next = std::min(0.9f, async_->progress + kProgressPerFrame);
        async_->progress = std::max(async_->progress, std::min(next, progressHold_));
        return;
    }
    if (!async_->allowSceneActivation) return;
    auto op = std::move(async_);
    async_.reset();
    Activate(asyncIndex_);
    op->progress = 1.0f;
    op->isDone = true;
}

void SceneManager::Activate(int index) {
    world_.ClearScene();
    active_ = index;
    builders_.at(index)(world_);
}

}  // namespace engine
