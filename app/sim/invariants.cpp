#include "app/sim/invariants.hpp"

#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/gui/gui.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/store/store.hpp"
#include "game/ball/joystick_script.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/common/teams.hpp"
#include "game/frontend/menu.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"
#include "game/presentation/camera_script.hpp"

namespace touchline::sim {

namespace {

bool Finite(float v) { return std::isfinite(v); }
bool Finite(const engine::Vec3& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
bool Finite(const engine::Quat& q) { return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w); }

std::string Show(const engine::Vec3& v) {
    std::ostringstream out;
    out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    return out.str();
}

std::string Show(const engine::Quat& q) {
    std::ostringstream out;
    out << '(' << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ')';
    return out.str();
}

template <class T>
Broken NonFinite(std::string_view what, const T& value) {
    if (Finite(value)) return std::nullopt;
    std::ostringstream out;
    out << what << " is not finite: ";
    if constexpr (std::is_same_v<T, float>) {
        out << value;
    } else {
        out << Show(value);
    }
    return out.str();
}

Broken CheckTransform(const engine::GameObject& o) {
    const engine::Transform& t = o.transform();
    // Every object, every frame: the message is only put together for a broken one.
    if (Finite(t.localPosition()) && Finite(t.localRotation()) && Finite(t.localScale()) &&
        Finite(t.position()) && Finite(t.rotation())) {
        return std::nullopt;
    }
    const std::string name = "object \"" + o.name() + "\"";
    if (Broken b = NonFinite(name + " local position", t.localPosition())) return b;
    if (Broken b = NonFinite(name + " local rotation", t.localRotation())) return b;
    if (Broken b = NonFinite(name + " local scale", t.localScale())) return b;
    if (Broken b = NonFinite(name + " position", t.position())) return b;
    return NonFinite(name + " rotation", t.rotation());
}

Broken CheckBall(engine::World& world) {
    engine::GameObject* ball = world.FindWithTag(tags::kBall);
    if (ball == nullptr) return std::nullopt;
    if (const auto* body = ball->GetComponent<engine::Rigidbody>()) {
        if (Broken b = NonFinite("ball velocity", body->velocity())) return b;
        if (Broken b = NonFinite("ball angular velocity", body->angularVelocity())) return b;
    }
    if (const auto* sphere = ball->GetComponent<Sphere>()) {
        if (Broken b = NonFinite("Sphere.fHorizontal", sphere->fHorizontal)) return b;
        if (Broken b = NonFinite("Sphere.fVertical", sphere->fVertical)) return b;
        if (Broken b = NonFinite("Sphere.timeShootButtonPressed", sphere->timeShootButtonPressed)) return b;
    }
    return std::nullopt;
}

Broken CheckStatics() {
    const std::pair<const char*, float> statics[] = {
        {"Sphere.ballx", Sphere::ballx},
        {"Sphere.bally", Sphere::bally},
        {"Camera_Script.scals", Camera_Script::scals},
        {"Camera_Script.perst_x", Camera_Script::perst_x},
        {"Camera_Script.perst_y", Camera_Script::perst_y},
        {"Camera_Script.map_wied", Camera_Script::map_wied},
        {"Camera_Script.map_height", Camera_Script::map_height},
        {"Menu.timerate", Menu::timerate},
        {"Menu.diff", Menu::diff},
        {"Joystick_Script.tapTimeDelta", Joystick_Script::tapTimeDelta},
    };
    for (const auto& [name, value] : statics) {
        if (Broken b = NonFinite(name, value)) return b;
    }
    return std::nullopt;
}

// What the last repaint drew: where it goes and its tint.
Broken CheckDrawList(engine::World& world) {
    for (const engine::DrawCommand& c : world.gui().drawList().commands()) {
        const engine::ScreenRect& r = c.rect;
        if (Finite(r.x) && Finite(r.y) && Finite(r.width) && Finite(r.height) && Finite(c.tint.x) &&
            Finite(c.tint.y) && Finite(c.tint.z) && Finite(c.tint.w)) {
            continue;
        }
        std::ostringstream out;
        out << "GUI draws "
            << (c.kind == engine::DrawCommand::Kind::Text ? "text \"" + c.text + "\"" : "a texture")
            << " at a rect that is not finite: (" << r.x << ", " << r.y << ", " << r.width << ", " << r.height
            << ") tint (" << c.tint.x << ", " << c.tint.y << ", " << c.tint.z << ", " << c.tint.w << ")";
        return out.str();
    }
    return std::nullopt;
}

template <class E>
Broken OutOfRange(std::string_view what, E value, E last) {
    if (value >= 0 && value <= last) return std::nullopt;
    return std::string(what) + " is not a valid state: " + std::to_string(static_cast<std::int32_t>(value));
}

std::string Owner(const engine::Component& c) { return "\"" + c.gameObject().name() + "\""; }

}  // namespace

Broken CheckFinite(engine::World& world) {
    for (const auto& o : world.objects()) {
        if (o->destroyed()) continue;
        if (Broken b = CheckTransform(*o)) return b;
    }
    if (Broken b = CheckBall(world)) return b;
    if (Broken b = CheckDrawList(world)) return b;
    return CheckStatics();
}

Broken CheckStates(engine::World& world) {
    for (const InGameState_Script* referee : world.FindObjectsOfType<InGameState_Script>()) {
        if (Broken b = OutOfRange("match state", referee->state, InGameState::SAQUE_PUERTA_SACANDO)) return b;
    }
    for (const Player_Script* p : world.FindObjectsOfType<Player_Script>()) {
        if (Broken b = OutOfRange("player " + Owner(*p) + " state", p->state, Player_State::SAQUE_CORNER))
            return b;
    }
    for (const GoalKeeper_Script* k : world.FindObjectsOfType<GoalKeeper_Script>()) {
        if (Broken b =
                OutOfRange("keeper " + Owner(*k) + " state", k->state, GoalKeeper_State::JUMP_RIGHT_RASO)) {
            return b;
        }
    }
    return std::nullopt;
}

Broken CheckHaltCounter() {
    if (Goal_Script::statefalg >= 0 && Goal_Script::statefalg <= Goal_Script::kHaltCap) return std::nullopt;
    return "halt counter Goal_Script.statefalg is " + std::to_string(Goal_Script::statefalg) +
           ", outside 0 to " + std::to_string(Goal_Script::kHaltCap);
}

Broken CheckBallAbovePitch(engine::World& world) {
    const engine::GameObject* ball = world.FindWithTag(tags::kBall);
    if (ball == nullptr) return std::nullopt;
    const engine::Vec3 p = ball->transform().position();
    // A NaN height is the finite check's to report.
    if (!(p.y < 0.0f)) return std::nullopt;
    return "ball below the pitch at " + Show(p);
}

int TeamsOwnedWorth(engine::World& world) {
    const engine::Store& store = world.store();
    int worth = 0;
    for (const auto& row : teams::kTeams) {
        for (const teams::Team& team : row) {
            if (team.key != nullptr && teams::Owned(team, store.GetInt(team.key))) worth += team.price;
        }
    }
    return worth;
}

void GoldWatch::BeforeFrame(engine::World& world, std::int64_t negativeRewards) {
    gold_ = InGameState_Script::golden;
    ownedWorth_ = TeamsOwnedWorth(world);
    negativeRewards_ = negativeRewards;
}

Broken GoldWatch::AfterFrame(engine::World& world) const {
    const std::int64_t gold = InGameState_Script::golden;
    const int bought = TeamsOwnedWorth(world) - ownedWorth_;
    const std::int64_t allowed = negativeRewards_ + (bought > 0 ? bought : 0);
    if (gold >= gold_ - allowed) return std::nullopt;
    std::ostringstream out;
    out << "gold dropped from " << gold_ << " to " << gold << " with " << (bought > 0 ? bought : 0)
        << " gold of purchases and " << negativeRewards_ << " in negative rewards";
    return out.str();
}

Broken InvariantChecker::AfterFrame(engine::World& world) const {
    if (Broken b = CheckFinite(world)) return b;
    if (Broken b = CheckStates(world)) return b;
    if (Broken b = CheckHaltCounter()) return b;
    if (Broken b = CheckBallAbovePitch(world)) return b;
    return gold_.AfterFrame(world);
}

}  // namespace touchline::sim
