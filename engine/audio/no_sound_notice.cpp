#include "engine/audio/no_sound_notice.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"

namespace engine {

void NoSoundNotice::Awake() { world().DontDestroyOnLoad(gameObject()); }

void NoSoundNotice::Update() {
    shownFor_ += world().time().deltaTime;
    if (shownFor_ >= kSeconds) world().Destroy(gameObject());
}

void NoSoundNotice::OnGUI() {
    const float width = static_cast<float>(world().screen().width);
    const float height = static_cast<float>(world().screen().height);
    GuiStyle style;
    style.fontSize = std::max(12, static_cast<int>(height / 36.0f));
    style.alignment = TextAnchor::UpperCenter;
    const float lineHeight = static_cast<float>(style.fontSize) * 1.5f;
    // Below the store's notice, where one is up. A dark copy one pixel down and right keeps the
    // line readable over grass and menu pictures alike.
    const float top = height * 0.18f;
    style.textColor = {0.0f, 0.0f, 0.0f, 0.8f};
    world().gui().Label({1.0f, top + 1.0f, width, lineHeight}, kText, style);
    style.textColor = {1.0f, 1.0f, 1.0f, 1.0f};
    world().gui().Label({0.0f, top, width, lineHeight}, kText, style);
}

}  // namespace engine
