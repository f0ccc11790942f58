#include "app/web/controls_report.hpp"

#include <cmath>

#include "game/ball/sphere.hpp"

namespace touchline::web {
namespace {

double Rounded(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

}  // namespace

void ControlsReport::Observe(engine::World& world) {
    const Sphere* ball = world.FindObjectOfType<Sphere>();
    if (ball == nullptr || ++frames_ < kEveryFrames) return;
    frames_ = 0;
    nlohmann::json line = {{"event", "controls"},
                           {"frame", world.time().frameCount},
                           {"steer", {Rounded(ball->fHorizontal), Rounded(ball->fVertical)}},
                           {"pass", ball->pressiPhonePassButton},
                           {"shoot", ball->pressiPhoneShootButton}};
    if (const engine::GameObject* player = ball->inputPlayer.get()) {
        const Vec3 at = player->transform().position();
        line["player"] = player->name();
        line["at"] = {Rounded(at.x), Rounded(at.z)};
    }
    sink_(line);
}

}  // namespace touchline::web
