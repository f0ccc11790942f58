// What the player touches and reads: the on-screen joystick at the bottom left, the pass and shoot
// buttons at the bottom right, the two score labels, and the object the host sends gold to (made
// by whichever scene comes first).
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/host_receiver.hpp"
#include "content/match/match_parts.hpp"
#include "engine/gui/retained.hpp"
#include "game/ball/button_press_look.hpp"
#include "game/ball/joystick_script.hpp"
#include "game/ball/pass_pause.hpp"
#include "game/ball/pass_script.hpp"
#include "game/ball/shoot_script.hpp"
#include "game/common/tags.hpp"
#include "game/match/set_piece_hint.hpp"
#include "game/presentation/camera_script.hpp"
#include "game/presentation/steered_player_marker.hpp"

namespace content::match {

namespace {

using engine::ScreenRect;
using engine::Vec3;

// Pixels from the anchor, bottom-left coordinates.
constexpr ScreenRect kStickBase{40.0f, 30.0f, 200.0f, 200.0f};
constexpr ScreenRect kStickKnob{85.0f, 75.0f, 110.0f, 110.0f};
constexpr ScreenRect kPassButton{-300.0f, 40.0f, 125.0f, 125.0f};
constexpr ScreenRect kShootButton{-165.0f, 85.0f, 140.0f, 140.0f};
// The pause icon holds the top-right corner and grows with the screen's height (64 pixels on a
// 600-pixel screen, 20 from the edge); the away score keeps this far left of it.
constexpr float kPauseIconEdge = 20.0f;
constexpr float kPauseIconSize = 64.0f;
constexpr float kPauseIconHeightShare = kPauseIconSize / 600.0f;
constexpr float kAwayScoreGap = 12.0f;
constexpr int kScoreFontSize = 44;  // on a 720-pixel screen and smaller
// Room kept between the minimap and the controls beside it.
constexpr float kMapMargin = 12.0f;

// The score labels grow with a screen taller than the 720 pixels they were drawn for, to stay
// readable on a phone's, and the away one keeps left of the pause icon, which grows with the
// screen too: set before each frame's GUI passes, from the screen's height itself so it needs no
// other component first.
class ScoreLabelsFollowScreen final : public engine::Component {
public:
    engine::Ref<engine::GuiText> home;
    engine::Ref<engine::GuiText> away;
    void LateUpdate() override {
        const float height = static_cast<float>(world().screen().height);
        const int size =
            std::max(kScoreFontSize, static_cast<int>(std::lround(kScoreFontSize * height / 720.0f)));
        for (engine::GuiText* label : {home.get(), away.get()}) {
            if (label) label->fontSize = size;
        }
        const float icon = kPauseIconHeightShare * height;
        if (away) away->pixelOffset.x = -(kPauseIconEdge + icon + kAwayScoreGap);
    }
};

ScreenRect Scaled(const ScreenRect& r, float scale) {
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

// The stick and the buttons keep their share of the screen's height, as laid out for a 720-pixel
// one: in drawable pixels they were half the height of an 844x390 page and a corner's worth of a
// 2400x1080 one, and half as large again at twice the pixel ratio. Set before each frame's GUI
// passes.
class ControlsFollowScreen final : public engine::Component {
public:
    engine::Ref<engine::GuiTexture> base, pass, shoot;
    engine::Ref<touchline::Joystick_Script> stick;
    engine::Ref<touchline::Camera_Script> camera;
    void LateUpdate() override { LayOut(); }
    void LayOut() {
        const float scale = ControlsScale(world().screen().height);
        if (scale == laidOutFor_) return;
        laidOutFor_ = scale;
        if (base) base->pixelInset = Scaled(kStickBase, scale);
        if (stick) stick->SetRestInset(Scaled(kStickKnob, scale));
        if (pass) pass->pixelInset = Scaled(kPassButton, scale);
        if (shoot) shoot->pixelInset = Scaled(kShootButton, scale);
        if (camera) {
            camera->mapClearLeft = (kStickBase.x + kStickBase.width) * scale + kMapMargin;
            camera->mapClearRight = -kPassButton.x * scale + kMapMargin;
        }
    }

private:
    float laidOutFor_ = 0.0f;
};

// A screen picture anchored at (ax, ay) of the screen, in 0..1 from the bottom-left.
engine::GuiTexture& Picture(engine::World& world, const char* name, const char* texture, float ax, float ay,
                            ScreenRect inset) {
    engine::GameObject& o = world.CreateObject(name);
    o.transform().SetPosition({ax, ay, 0.0f});
    auto& picture = o.AddComponent<engine::GuiTexture>();
    picture.texture = world.resources().Load<engine::Texture>(texture);
    picture.pixelInset = inset;
    picture.inSafeArea = true;
    return picture;
}

// Returns the base and the knob.
std::vector<engine::Ref<engine::GuiTexture>> BuildStick(engine::World& world, const MatchCore& core) {
    engine::GuiTexture& base = Picture(world, "Joystick Base", "joystick_base", 0.0f, 0.0f, kStickBase);
    base.color = {1.0f, 1.0f, 1.0f, 0.55f};
    engine::GuiTexture& knob = Picture(world, "Joystick", "controls/joystick_knob", 0.0f, 0.0f, kStickKnob);
    // The stick lays its knob out in the safe area itself, and then places it in plain pixels.
    knob.inSafeArea = false;
    knob.gameObject().SetTag(touchline::tags::kJoystick);
    auto& stick = knob.gameObject().AddComponent<touchline::Joystick_Script>();
    stick.deadZone = {0.08f, 0.08f};
    stick.normalize = true;
    core.ball->joystick = &stick;
    return {&base, &knob};
}

// Returns the pass and the shoot button.
std::vector<engine::Ref<engine::GuiTexture>> BuildButtons(engine::World& world, const MatchCore& core) {
    engine::GuiTexture& pass = Picture(world, "Pass Button", "controls/pass_button", 1.0f, 0.0f, kPassButton);
    pass.gameObject().AddComponent<touchline::Pass_Script>().sphere = core.ballObject;
    pass.gameObject().AddComponent<touchline::Pass_pause>();
    pass.gameObject().AddComponent<touchline::ButtonPressLook>().key = engine::KeyCode::Space;
    engine::GuiTexture& shoot =
        Picture(world, "Shoot Button", "controls/shoot_button", 1.0f, 0.0f, kShootButton);
    shoot.gameObject().AddComponent<touchline::Shoot_Script>().sphere = core.ballObject;
    shoot.gameObject().AddComponent<touchline::Pass_pause>();
    shoot.gameObject().AddComponent<touchline::ButtonPressLook>().key = engine::KeyCode::LeftControl;
    return {&pass, &shoot};
}

// The arrow and the prompt while the human aims a throw-in or a corner.
void BuildSetPieceHint(engine::World& world, const MatchCore& core) {
    auto& hint = world.CreateObject("Set Piece Hint").AddComponent<touchline::SetPieceHint>();
    hint.referee = core.referee;
    hint.font = core.font;
}

// Each side's goals in a corner at the top, white on the dark score bar's level.
engine::GuiText& ScoreLabel(engine::World& world, const MatchCore& core, const char* name, float ax,
                            engine::TextAnchor anchor, Vec3 offset) {
    engine::GameObject& o = world.CreateObject(name);
    o.transform().SetPosition({ax, 1.0f, 0.0f});
    auto& label = o.AddComponent<engine::GuiText>();
    label.inSafeArea = true;
    label.text = "0";
    label.font = core.font;
    label.fontSize = kScoreFontSize;
    label.anchor = anchor;
    label.pixelOffset = {offset.x, offset.y};
    label.color = {1.0f, 1.0f, 1.0f, 0.92f};
    return label;
}

}  // namespace

float ControlsScale(int screenHeight) {
    return std::max(kLeastControlsScale, static_cast<float>(screenHeight) / kControlsReferenceHeight);
}

void BuildControls(engine::World& world, const MatchCore& core) {
    // The arrow to an off-screen steered player keeps clear of them.
    auto& marker =
        *world.FindWithTag(touchline::tags::kPlayerSelected)->GetComponent<touchline::SteeredPlayerMarker>();
    marker.controls = BuildStick(world, core);
    for (engine::Ref<engine::GuiTexture>& button : BuildButtons(world, core))
        marker.controls.push_back(button);
    BuildSetPieceHint(world, core);
    auto* camera = core.camera->GetComponent<touchline::Camera_Script>();
    auto& controls = world.CreateObject("Controls Follow Screen").AddComponent<ControlsFollowScreen>();
    controls.base = marker.controls[0];
    controls.stick = marker.controls[1]->gameObject().GetComponent<touchline::Joystick_Script>();
    controls.pass = marker.controls[2];
    controls.shoot = marker.controls[3];
    controls.camera = camera;
    controls.LayOut();  // the match's first frame has them in place
    engine::GuiText& home =
        ScoreLabel(world, core, "Score Home", 0.0f, engine::TextAnchor::UpperLeft, {24, -16, 0});
    engine::GuiText& away =
        ScoreLabel(world, core, "Score Away", 1.0f, engine::TextAnchor::UpperRight, {0, -16, 0});
    core.referee->scorer_local = &home;
    core.referee->scorer_visiting = &away;
    auto& follow = away.gameObject().AddComponent<ScoreLabelsFollowScreen>();
    follow.home = &home;
    follow.away = &away;
    EnsureHostReceiver(world);
}

}  // namespace content::match
