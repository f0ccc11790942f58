#include "engine/store/save_notice.hpp"

#include <algorithm>
#include <string>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/store/store.hpp"

namespace engine {

void SaveNotice::Awake() { world().DontDestroyOnLoad(gameObject()); }

void SaveNotice::OnGUI() {
    const std::string reason = world().store().notSavingReason();
    if (reason.empty()) return;
    const float width = static_cast<float>(world().screen().width);
    const float height = static_cast<float>(world().screen().height);
    GuiStyle style;
    style.fontSize = std::max(12, static_cast<int>(height / 45.0f));
    style.alignment = TextAnchor::UpperCenter;
    const float lineHeight = static_cast<float>(style.fontSize) * 1.5f;
    // Below the top bar of either scene, the menu's gold counter and the match's clock. A dark
    // copy one pixel down and right keeps the line readable over grass and menu pictures alike.
    const float top = height * 0.16f;
    style.textColor = {0.0f, 0.0f, 0.0f, 0.8f};
    world().gui().Label({1.0f, top + 1.0f, width, lineHeight}, reason, style);
    style.textColor = {1.0f, 0.85f, 0.2f, 1.0f};
    world().gui().Label({0.0f, top, width, lineHeight}, reason, style);
}

}  // namespace engine
