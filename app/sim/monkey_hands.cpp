#include "app/sim/monkey_hands.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "app/sim/monkey_scenes.hpp"
#include "engine/core/trig.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/host_bridge.hpp"
#include "game/host/host_names.hpp"

namespace touchline::sim {

namespace {

using engine::KeyCode;

constexpr float kSteadyFrame = 1.0f / 60.0f;
constexpr int kMaxFingers = 5;
constexpr int kFingerIds = 10;

// Keys a keyboard or a gamepad (its buttons arrive as keys) can send, and codes no key has.
// clang-format off
const KeyCode kKeys[] = {
    KeyCode::Return, KeyCode::Tab, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow,
    KeyCode::RightArrow, KeyCode::P, KeyCode::Space, KeyCode::LeftControl, KeyCode::W, KeyCode::A,
    KeyCode::S, KeyCode::D, KeyCode::F, KeyCode::F11, KeyCode::Backspace, KeyCode::LeftShift,
    KeyCode::RightShift, KeyCode::RightControl, KeyCode::LeftAlt, KeyCode::RightAlt, KeyCode::None,
    static_cast<KeyCode>(-3), static_cast<KeyCode>(511), static_cast<KeyCode>(512),
    static_cast<KeyCode>(4000), static_cast<KeyCode>('z'),
};

// Window sizes of phones, desktops and the odd ones a window manager can hand over.
const engine::Screen kScreens[] = {
    {1280, 720}, {1920, 1080}, {800, 480}, {480, 800}, {2560, 1440}, {320, 240},
    {0, 0}, {1, 1}, {0, 720}, {1280, 0}, {7680, 4320}, {3, 2000},
};

// Amounts that are not a signed 32-bit decimal integer, one way or another.
const std::string kBadAmounts[] = {
    "", " ", "+", "-", "12a", "a12", "1.5", "1e3", "0x10", "+-5", "-+5", "--5", "2147483648",
    "-2147483649", "99999999999999999999", " 42", "42 ", "4\n2", "\t7", "\xd9\xa3", "\xff\xfe", "NaN",
    "inf", "-0x1", std::string(5000, '9'), std::string("5\0", 2),
};
// clang-format on

// Addresses the reward must not reach: the object and method names as a faulty host might spell them.
const std::pair<std::string, std::string> kWrongTargets[] = {
    {"communicator", "addgolds"},
    {"Communicator", "AddGolds"},
    {"Communicator", "addgolds "},
    {"", "addgolds"},
    {"Communicator\n", "addgolds"},
    {"Nobody", "addgolds"},
    {std::string(3000, 'C'), "addgolds"},
    {"Communicator", "callAD"},
    {"Communicator", std::string(3000, 'x')},
};

}  // namespace

MonkeyHands::MonkeyHands(std::uint32_t seed) : random_(seed * 2246822519u + 374761393u) {}

double MonkeyHands::Pick(std::initializer_list<double> options) {
    return *(options.begin() + Between(0, static_cast<int>(options.size()) - 1));
}

void MonkeyHands::ChooseMood() {
    mood_.touch = Pick({0.0, 0.003, 0.03, 0.15});
    mood_.onControl = Pick({0.3, 0.7, 0.95});
    mood_.key = Pick({0.0, 0.005, 0.05, 0.2});
    mood_.backKey = Pick({0.0, 0.0, 1.0 / 20000, 1.0 / 3000});
    mood_.axis = Pick({0.0, 0.01, 0.1});
    mood_.focusLoss = Pick({0.0, 1.0 / 20000, 1.0 / 2000});
    mood_.resize = Pick({0.0, 1.0 / 5000, 1.0 / 500, 1.0 / 50});
    mood_.jitter = Pick({0.0, 0.3, 1.0});
    mood_.stall = Pick({0.0, 1.0 / 3000, 1.0 / 300});
    mood_.reward = Pick({0.0, 1.0 / 2000, 1.0 / 200, 1.0 / 20});
    mood_.scene = Pick({0.0, 0.0, 1.0 / 40000, 1.0 / 5000});
    moodFramesLeft_ = Between(300, 5000);
}

MonkeyFrame MonkeyHands::Prepare(engine::World& world) {
    if (--moodFramesLeft_ <= 0) ChooseMood();
    if (Chance(mood_.focusLoss)) LoseFocus(world);
    if (Chance(mood_.resize)) Resize(world);
    MoveFingers(world);
    if (Chance(mood_.touch)) {
        const int count = Chance(0.1) ? Between(2, 4) : 1;
        for (int i = 0; i < count; ++i) PutFingerDown(world);
    }
    PressKeys(world);
    if (Chance(mood_.axis)) MoveStick(world);
    MonkeyFrame frame;
    frame.negativeRewards = SendHostMessages(world);
    LoadScenes(world);
    frame.dt = FrameTime();
    return frame;
}

void MonkeyHands::MoveFingers(engine::World& world) {
    engine::Input& input = world.input();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (it->framesLeft-- <= 0) {
            if (Chance(0.1)) {
                input.PointerCancel(it->id);
            } else {
                input.PointerUp(it->id, it->at);
            }
            it = fingers_.erase(it);
            continue;
        }
        if (it->velocity != engine::Vec2(0.0f)) {
            it->at += it->velocity + engine::Vec2(Between(-2.0f, 2.0f), Between(-2.0f, 2.0f));
            input.PointerMove(it->id, it->at);
        }
        ++it;
    }
}

void MonkeyHands::PutFingerDown(engine::World& world) {
    if (static_cast<int>(fingers_.size()) >= kMaxFingers) return;
    Finger finger;
    for (finger.id = 0; finger.id < kFingerIds; ++finger.id) {
        bool used = false;
        for (const Finger& f : fingers_) used = used || f.id == finger.id;
        if (!used) break;
    }
    bool onControl = false;
    finger.at = TouchPoint(world, onControl);
    finger.framesLeft = Chance(0.6) ? Between(0, 6) : Between(10, 240);
    if (Chance(0.5)) {
        const float heading = Between(0.0f, 6.2831853f);
        finger.velocity = engine::Vec2(engine::Cos(heading), engine::Sin(heading)) * Between(1.0f, 30.0f);
        ++tally_.drags;
    }
    ++tally_.touches;
    if (onControl) ++tally_.controlTouches;
    world.input().PointerDown(finger.id, finger.at);
    fingers_.push_back(finger);
}

// A point on something the last repaint drew, or anywhere on (or just off) the screen.
engine::Vec2 MonkeyHands::TouchPoint(engine::World& world, bool& onControl) {
    const engine::Screen screen = world.screen();
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    const auto& drawn = world.gui().drawList().commands();
    if (!drawn.empty() && Chance(mood_.onControl)) {
        const engine::ScreenRect r =
            drawn[static_cast<std::size_t>(Between(0, static_cast<int>(drawn.size()) - 1))].rect;
        if (std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height)) {
            // A text's zero-size rect is an anchor: its words lie around it.
            const float rw = r.width > 0.0f ? r.width : 30.0f;
            const float rh = r.height > 0.0f ? r.height : 30.0f;
            const float x0 = r.width > 0.0f ? r.x : r.x - 15.0f;
            const float y0 = r.height > 0.0f ? r.y : r.y - 15.0f;
            onControl = true;
            return engine::FlipY(engine::Vec2(x0 + Between(0.0f, rw), y0 + Between(0.0f, rh)), h);
        }
    }
    // A mouse captured by the window reports points far outside it now and then.
    if (Chance(0.02)) return {Between(-1.0e5f, 1.0e5f), Between(-1.0e5f, 1.0e5f)};
    return {Between(-20.0f, w + 20.0f), Between(-20.0f, h + 20.0f)};
}

void MonkeyHands::Press(engine::World& world, KeyCode key, int frames) {
    ++tally_.keys;
    world.input().KeyDown(key);  // again for a key already held: the platform's auto-repeat
    if (!keysHeld_.contains(key)) keysHeld_[key] = frames;
}

void MonkeyHands::PressKeys(engine::World& world) {
    for (auto it = keysHeld_.begin(); it != keysHeld_.end();) {
        if (--it->second <= 0) {
            world.input().KeyUp(it->first);
            it = keysHeld_.erase(it);
        } else {
            ++it;
        }
    }
    if (Chance(mood_.key)) {
        const KeyCode key = kKeys[Between(0, static_cast<int>(std::size(kKeys)) - 1)];
        Press(world, key, Chance(0.5) ? Between(1, 3) : Between(4, 120));
    }
    if (Chance(mood_.backKey)) {
        ++tally_.backKeys;
        Press(world, KeyCode::Escape, Between(1, 4));
    }
}

// A gamepad's left stick: mostly within range, sometimes past it, now and then not a number at all.
void MonkeyHands::MoveStick(engine::World& world) {
    ++tally_.axisMoves;
    const char* axis = Chance(0.5) ? "Horizontal" : "Vertical";
    float value = 0.0f;
    switch (Between(0, 9)) {
        case 0: value = 0.0f; break;
        case 1: value = Chance(0.5) ? 1.0f : -1.0f; break;
        case 2: value = Between(-3.0f, 3.0f); break;
        case 3:
            value = Chance(0.5) ? std::numeric_limits<float>::quiet_NaN()
                                : std::numeric_limits<float>::infinity();
            break;
        default: value = Between(-1.0f, 1.0f); break;
    }
    world.input().SetAnalogAxis(axis, value);
}

void MonkeyHands::LoseFocus(engine::World& world) {
    ++tally_.focusLosses;
    world.input().ReleaseAll();
    fingers_.clear();
    keysHeld_.clear();
}

void MonkeyHands::Resize(engine::World& world) {
    ++tally_.resizes;
    engine::Screen s = kScreens[Between(0, static_cast<int>(std::size(kScreens)) - 1)];
    if (Chance(0.2)) s = {Between(0, 4000), Between(0, 4000)};
    // A phone's notch, corners and home bar, now and then wider than the screen itself.
    if (Chance(0.3)) {
        s.safe = {Between(0.0f, 160.0f), Between(0.0f, 60.0f), Between(0.0f, 160.0f), Between(0.0f, 60.0f)};
        if (Chance(0.1)) s.safe.left = Between(0.0f, 5000.0f);
    }
    if (s.width == 0 || s.height == 0) ++tally_.emptyWindows;
    world.screen() = s;
}

float MonkeyHands::FrameTime() {
    if (Chance(mood_.stall)) {
        ++tally_.stalls;
        // Mostly a hitch; now and then the phone slept with the game open.
        return Chance(0.05) ? Between(30.0f, 120.0f) : Between(0.15f, 3.0f);
    }
    if (Chance(0.002)) return 0.0f;
    if (Chance(mood_.jitter)) return Between(0.0f, 0.1f);
    return kSteadyFrame;
}

std::int64_t MonkeyHands::SendHostMessages(engine::World& world) {
    if (!Chance(mood_.reward)) return 0;
    engine::HostBridge& host = world.host();
    std::int64_t negative = 0;
    const int count = Chance(0.05) ? Between(20, 300) : Between(1, 3);
    for (int i = 0; i < count; ++i) {
        const int kind = Between(0, 9);
        if (kind < 6) {
            int amount = 0;
            switch (Between(0, 9)) {
                case 0:
                    amount = Chance(0.5) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
                    break;
                case 1:
                    amount = Between(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
                    break;
                case 2:
                case 3: amount = Between(-300, -1); break;
                default: amount = Between(0, 500); break;
            }
            if (amount < 0) negative -= static_cast<std::int64_t>(amount);
            ++tally_.rewards;
            host.Post(host_names::kReceiver, host_names::kReward, std::to_string(amount));
            continue;
        }
        ++tally_.malformed;
        if (kind < 8) {
            host.Post(host_names::kReceiver, host_names::kReward,
                      kBadAmounts[Between(0, static_cast<int>(std::size(kBadAmounts)) - 1)]);
        } else if (kind == 8) {
            const auto& [object, method] =
                kWrongTargets[Between(0, static_cast<int>(std::size(kWrongTargets)) - 1)];
            host.Post(object, method, std::to_string(Between(-1000, 1000)));
        } else {
            host.PostError("advert failed:\n\x1b[31m" +
                           std::string(static_cast<std::size_t>(Between(0, 2000)), 'e'));
        }
    }
    return negative;
}

void MonkeyHands::LoadScenes(engine::World& world) {
    if (backgroundLoad_ && (backgroundLoad_->isDone || Chance(0.01))) {
        backgroundLoad_->allowSceneActivation = true;
        if (backgroundLoad_->isDone) backgroundLoad_.reset();
    }
    if (!Chance(mood_.scene)) return;
    ++tally_.sceneLoads;
    const int roll = Between(0, 9);
    const int index = roll < 6 ? kMatchSceneIndex : roll < 9 ? kFrontEndSceneIndex : Chance(0.5) ? 2 : -1;
    if (index == kMatchSceneIndex) ChooseMatchSettings(*this);
    if (Chance(0.3)) {
        backgroundLoad_ = world.scenes().LoadSceneAsync(index);
        backgroundLoad_->allowSceneActivation = Chance(0.5);
    } else {
        world.scenes().LoadScene(index);
    }
}

}  // namespace touchline::sim
