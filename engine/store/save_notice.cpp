#include "engine/store/save_notice.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/gui/notice_line.hpp"
#include "engine/store/store.hpp"

namespace engine {

void SaveNotice::Awake() { world().DontDestroyOnLoad(gameObject()); }

void SaveNotice::OnGUI() {
    const std::string reason = world().store().notSavingReason();
    if (reason.empty()) return;
    // Below the top bar of either scene, the menu's gold counter and the match's clock.
    DrawNoticeLine(world(), reason, 0.16f, {1.0f, 0.85f, 0.2f, 1.0f});
}

}  // namespace engine
