#include "engine/audio/no_sound_notice.hpp"

#include "engine/core/world.hpp"
#include "engine/gui/notice_line.hpp"

namespace engine {

void NoSoundNotice::Awake() { world().DontDestroyOnLoad(gameObject()); }

void NoSoundNotice::Update() {
    shownFor_ += world().time().deltaTime;
    if (shownFor_ >= kSeconds) world().Destroy(gameObject());
}

void NoSoundNotice::OnGUI() {
    // Below the store's notice, where one is up.
    DrawNoticeLine(world(), kText, 0.21f, {1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace engine
