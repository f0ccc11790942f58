#pragma once
// The desktop's stand-in for a rewarded advert. When the game asks the desktop host for one, this
// panel opens over everything, says plainly that it stands in for an advert, counts down and then
// sends the reward through the host's inbound queue, exactly as a phone's host would once its
// advert has been watched. Closed early (its button, Escape or Enter) it sends nothing. A second
// request while it is open does not open a second panel.
//
// It lives on an object of its own that survives scene loads, so a reward asked for in one scene
// arrives whichever scene is showing when the countdown ends.
#include <string>

#include "engine/core/component.hpp"
#include "engine/gui/gui_style.hpp"

namespace engine {

class DesktopHost;

class DesktopRewardPanel : public Component {
public:
    DesktopRewardPanel() : Component(GuiOverlay{}) {}

    // Adds the panel to the world on its own object, kept across loads; its reward goes to the
    // method `message` of the object `receiver`. Null when the world's host is not the desktop one
    // (a phone's host shows real adverts).
    static DesktopRewardPanel* Install(World& world, std::string receiver, std::string message);

    void Update() override;
    void OnGUI() override;

    bool isOpen() const { return open_; }

    // Where the panel and its button are on the current screen (top-left pixels).
    ScreenRect PanelRect() const;
    ScreenRect CloseButtonRect() const;

private:
    DesktopHost* Host() const;
    void Open();
    void Close(const char* why);

    bool open_ = false;
    float secondsLeft_ = 0.0f;
};

}  // namespace engine
