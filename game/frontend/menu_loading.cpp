// The loading routine: the match scene loads in the background while the menu goes on, and the
// bar counts from 1 to 100 at most one percent a frame, never ahead of the load. Only at 100 may
// the new scene replace the menu, so that takes 100 frames at least however fast the load is.
#include <memory>

#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/frontend/menu.hpp"

namespace touchline {

namespace {

// One run's working state.
struct LoadingRun {
    int kind = 0;
    int disableProgress = 0;  // shown, 0 to 100
    int toProgress = 0;       // to count up to, 0 to 100
    std::shared_ptr<engine::AsyncOperation> op;
};

}  // namespace

engine::Routine Menu::LoadScene(int kind) {
    LoadingRun run;
    run.kind = kind;
    run.disableProgress = 0;
    run.toProgress = 0;
    run.op = world().scenes().LoadSceneAsync(run.kind);
    run.op->allowSceneActivation = false;  // so its progress stops at kLoadedProgress
    while (run.op->progress < engine::kLoadedProgress) {
        run.toProgress = static_cast<int>(run.op->progress * 100.0f);
        bool counted = false;
        while (run.disableProgress < run.toProgress) {
            ++run.disableProgress;
            progr = run.disableProgress;
            counted = true;
            co_await engine::EndOfFrame{};
        }
        // Caught up with the load: look again after this frame, so that neither the frame loop
        // nor the loader waits on us.
        if (!counted) co_await engine::EndOfFrame{};
    }
    run.toProgress = 100;
    while (run.disableProgress < run.toProgress) {
        ++run.disableProgress;
        progr = run.disableProgress;
        co_await engine::EndOfFrame{};
    }
    run.op->allowSceneActivation = true;
}

void Menu::DrawLoadingBar() {
    if (!Sliderload) return;
    // Placed before it shows, so that it appears where it belongs.
    Sliderload->transform().SetLocalPosition({0.0f, menu_layout::LoadingBarLocalY(screen()), 0.0f});
    Sliderload->SetActive(true);
    if (loading) loading->SetValue(static_cast<float>(progr) / 100.0f + 0.01f);
}

}  // namespace touchline
