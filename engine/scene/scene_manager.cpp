#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/background_load.hpp"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {}

SceneManager::~SceneManager() {
    observer_ = nullptr;  // what watched the run may be gone already
    CancelBackgroundLoad();
}

void SceneManager::Register(int index, Builder builder, AssetList assets) {
    scenes_[index] = {std::move(builder), std::make_shared<const AssetList>(std::move(assets))};
}

bool SceneManager::Known(int index) const {
    if (Has(index)) return true;
    world_.log().Error("no scene with index " + std::to_string(index));
    return false;
}

void SceneManager::LoadScene(int index) {
    if (!Known(index)) return;
    if (background_) {
        world_.log().Info("scene " + std::to_string(background_->index) +
                          ": background load cancelled by a load of scene " + std::to_string(index));
        CancelBackgroundLoad();
    }
    pending_ = index;
    Tell(SceneEvent::Kind::Load, index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Known(index)) return op;  // never completes, as nothing can be loaded
    CancelBackgroundLoad();
    Tell(SceneEvent::Kind::BackgroundLoad, index);
    background_ = std::make_unique<Background>();
    background_->index = index;
    background_->op = op;
    const std::shared_ptr<const AssetList>& assets = scenes_.at(index).assets;
    background_->work = std::make_unique<BackgroundLoad>(assets, world_.resources(), pacing_);
    world_.log().Info("scene " + std::to_string(index) + ": loading in the background (" +
                      std::to_string(assets->size()) + " assets)");
    return op;
}

void SceneManager::CancelBackgroundLoad() {
    if (!background_) return;
    background_->work->Cancel();
    const int index = background_->index;
    background_.reset();
    Tell(SceneEvent::Kind::Cancelled, index);
}

void SceneManager::EndOfFrame() {
    if (pending_ >= 0) {
        const int index = pending_;
        pending_ = -1;
        Activate(index);
        return;
    }
    if (background_) AdvanceBackground();
}

void SceneManager::AdvanceBackground() {
    BackgroundLoad& work = *background_->work;
    AsyncOperation& op = *background_->op;
    work.Step();
    float progress = kLoadedProgress * work.fractionDone();
    if (hold_) progress = std::min(progress, *hold_);
    if (progress > op.progress) {
        op.progress = progress;  // a hold set late never turns it back
        Tell(SceneEvent::Kind::Progress, background_->index, progress);
    }
    if (op.progress < kLoadedProgress || !work.finished() || !op.allowSceneActivation) return;

    if (const std::string failure = work.failure(); !failure.empty()) {
        world_.log().Error("scene " + std::to_string(background_->index) + ": " + failure);
    }
    lastWorkSeconds_ = work.workSeconds();
    const std::unique_ptr<Background> done = std::move(background_);
    done->work->Cancel();  // the worker has finished: this only joins it
    Activate(done->index);
    world_.log().Info("scene " + std::to_string(done->index) + ": active after its background load");
    done->op->progress = 1.0f;
    done->op->isDone = true;
}

void SceneManager::Activate(int index) {
    world_.ClearScene();
    active_ = index;
    scenes_.at(index).builder(world_);
    Tell(SceneEvent::Kind::Activated, index);
}

}  // namespace engine
