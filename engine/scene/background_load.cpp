#include "engine/scene/background_load.hpp"

#include <chrono>
#include <exception>

namespace engine {

BackgroundLoad::BackgroundLoad(std::shared_ptr<const AssetList> assets, Resources& resources,
                               LoadPacing pacing)
    : assets_(std::move(assets)),
      resources_(resources),
      pacing_(pacing),
      allowed_(pacing == LoadPacing::Free ? assets_->size() : 0) {
    if (pacing_ != LoadPacing::FrameThread) worker_ = std::thread([this] { Run(); });
}

BackgroundLoad::~BackgroundLoad() { Cancel(); }

void BackgroundLoad::Cancel() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void BackgroundLoad::Run() {
    for (std::size_t i = 0; i < assets_->size(); ++i) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return stop_ || allowed_ > i; });
            if (stop_) return;
        }
        RunEntry(i);
    }
}

void BackgroundLoad::RunEntry(std::size_t i) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    std::string failed;
    try {
        assets_->Run(i, resources_);
    } catch (const std::exception& e) {
        failed = assets_->name(i) + ": " + e.what();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    {
        const std::lock_guard lock(mutex_);
        done_ = i + 1;
        workSeconds_ += seconds;
        if (failure_.empty()) failure_ = failed;
    }
    changed_.notify_all();
}

void BackgroundLoad::Step() {
    if (pacing_ == LoadPacing::Free) return;
    std::unique_lock lock(mutex_);
    if (stop_ || done_ == assets_->size()) return;
    allowed_ = done_ + 1;
    if (pacing_ == LoadPacing::FrameThread) {
        lock.unlock();
        RunEntry(done_);
        return;
    }
    changed_.notify_all();
    changed_.wait(lock, [&] { return done_ >= allowed_; });
}

float BackgroundLoad::fractionDone() const {
    const std::lock_guard lock(mutex_);
    if (assets_->empty()) return 1.0f;
    return static_cast<float>(done_) / static_cast<float>(assets_->size());
}

bool BackgroundLoad::finished() const {
    const std::lock_guard lock(mutex_);
    return done_ == assets_->size();
}

std::string BackgroundLoad::failure() const {
    const std::lock_guard lock(mutex_);
    return failure_;
}

double BackgroundLoad::workSeconds() const {
    const std::lock_guard lock(mutex_);
    return workSeconds_;
}

}  // namespace engine
