// The on-screen match controls: the joystick's ring and knob, and the pass and shoot buttons.
// They sit over the pitch, so they are partly see-through and carry white rims for contrast.
#include <array>

#include "content/assetgen/art.hpp"
#include "content/assetgen/ui_kit.hpp"

namespace assetgen {

namespace {

using namespace kit;

void JoystickBase(Canvas& c) {
    const Vec m = c.centre();
    c.Fill(Circle(m, 60.0f), Radial(m, 60.0f, {{0.0f, Hex(0x0E1520, 0.15f)}, {1.0f, Hex(0x0E1520, 0.42f)}}));
    c.Fill(Ring(m, 58.0f, 4.0f), Hex(0xFFFFFF, 0.6f));
    c.Fill(Ring(m, 36.0f, 2.0f), Hex(0xFFFFFF, 0.18f));
    // Direction ticks at the four points of the compass.
    const float d = 47.0f;
    const float s = 9.0f;
    c.Fill(UnionAll({Chevron({m.x + d, m.y}, s * 1.6f, true, 4.0f),
                     Chevron({m.x - d, m.y}, s * 1.6f, false, 4.0f),
                     Polygon({{m.x, m.y - d - s * 0.6f},
                              {m.x - s * 0.8f, m.y - d + s * 0.4f},
                              {m.x + s * 0.8f, m.y - d + s * 0.4f}}),
                     Polygon({{m.x, m.y + d + s * 0.6f},
                              {m.x - s * 0.8f, m.y + d - s * 0.4f},
                              {m.x + s * 0.8f, m.y + d - s * 0.4f}})}),
           Hex(0xFFFFFF, 0.5f));
}

void JoystickKnob(Canvas& c) {
    const Vec m = c.centre();
    Disc(c, m, 52.0f, Hex(0xFFFFFF, 0.62f), Hex(0xC5D0DE, 0.5f), Hex(0xFFFFFF, 0.92f), 3.5f);
    c.Fill(Ring(m, 30.0f, 3.0f), Hex(0x0E1520, 0.18f));
    c.Fill(Circle(m, 22.0f),
           Radial({m.x, m.y + 6.0f}, 26.0f, {{0.0f, Hex(0xFFFFFF, 0.0f)}, {1.0f, Hex(0x0E1520, 0.1f)}}));
}

void PassButton(Canvas& c) {
    const Vec m = c.centre();
    Disc(c, m, 56.0f, Hex(0x5AA6FF, 0.92f), Hex(0x1A56C0, 0.92f), Hex(0xFFFFFF, 0.88f), 4.0f);
    const Shape arrow = Arrow({m.x - 30.0f, m.y + 16.0f}, {m.x + 32.0f, m.y - 14.0f}, 12.0f, 36.0f, 28.0f);
    c.Shadow(arrow, {0.0f, 2.0f}, 4.0f, Hex(0x00204A, 0.5f));
    c.Fill(arrow, kWhite);
    // Motion marks behind the arrow's tail.
    c.Fill(Union(Capsule({m.x - 38.0f, m.y + 2.0f}, {m.x - 26.0f, m.y - 4.0f}, 2.5f),
                 Capsule({m.x - 22.0f, m.y + 30.0f}, {m.x - 10.0f, m.y + 24.0f}, 2.5f)),
           Hex(0xFFFFFF, 0.6f));
}

void ShootButton(Canvas& c) {
    const Vec m = c.centre();
    Disc(c, m, 56.0f, Hex(0xFF6F5A, 0.92f), Hex(0xC2231B, 0.92f), Hex(0xFFFFFF, 0.88f), 4.0f);
    const float t = 5.0f;
    c.Fill(UnionAll({Ring(m, 36.0f, 4.0f), Bar({m.x, m.y - 46.0f}, {m.x, m.y - 28.0f}, t),
                     Bar({m.x, m.y + 28.0f}, {m.x, m.y + 46.0f}, t),
                     Bar({m.x - 46.0f, m.y}, {m.x - 28.0f, m.y}, t),
                     Bar({m.x + 28.0f, m.y}, {m.x + 46.0f, m.y}, t)}),
           Hex(0xFFFFFF, 0.92f));
    Ball(c, m, 19.0f);
}

constexpr std::array kRecipes = {
    PictureRecipe{"joystick_base", JoystickBase},
    PictureRecipe{"controls/joystick_knob", JoystickKnob},
    PictureRecipe{"controls/pass_button", PassButton},
    PictureRecipe{"controls/shoot_button", ShootButton},
};

}  // namespace

std::span<const PictureRecipe> ControlArt() { return kRecipes; }

}  // namespace assetgen
