#pragma once
// Places a retained widget (slider, button, picture or text) on the screen from its centre, in
// units of a screen 500 pixels high (the safe area's height), so the options panel and the loading bar keep
// their shape and place at any screen size. It places the widget when shown and again every GUI pass, so a
// resized window moves it too.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace content::frontend {

class CentredWidget : public engine::Component {
public:
    engine::Vec2 offset{0.0f};  // the widget's centre from the screen's, y down
    engine::Vec2 size{0.0f};
    int fontSize = 0;         // for a text or a button's label; 0 leaves it alone
    bool fillScreen = false;  // stretched over the whole screen instead
    // The object's local position (pixels, y up) moves it as well: the menu places its loading
    // bar that way.
    bool followsLocalPosition = false;

    void OnEnable() override { Place(); }
    void OnGUI() override { Place(); }

private:
    void Place();
};

}  // namespace content::frontend
