#pragma once
// The look shared by every family of pictures: one palette and a few composite pieces (panels,
// round icon buttons, arrows, the ball) so the HUD, the result screen and the menu match.
#include "content/assetgen/canvas.hpp"

namespace assetgen::kit {

inline constexpr Color kInk = Hex(0x0E1520);         // darkest panel colour
inline constexpr Color kSlate = Hex(0x1D2A3D);       // panel body
inline constexpr Color kSlateLight = Hex(0x2C3E57);  // panel highlight
inline constexpr Color kTeal = Hex(0x1FC8B4);        // accent
inline constexpr Color kGold = Hex(0xF6C445);
inline constexpr Color kGoldDark = Hex(0xB8800F);
inline constexpr Color kHomeBlue = Hex(0x2E7CF0);
inline constexpr Color kAwayRed = Hex(0xE8453C);
inline constexpr Color kWhite = Hex(0xFFFFFF);
inline constexpr Color kGrass = Hex(0x2F8F3A);
inline constexpr Color kGrassLight = Hex(0x39A044);

Box Inset(Box b, float by);
Vec Centre(Box b);

// A rounded panel: soft shadow, vertical gradient, a faint top sheen and a thin rim.
void Panel(Canvas& c, Box box, float radius, Color top, Color bottom, Color rim, float shadow = 6.0f);
// A round button face: shadow, gradient disc, sheen and rim.
void Disc(Canvas& c, Vec centre, float radius, Color top, Color bottom, Color rim, float rimWidth);
// An arrow from `from` to `to`: a shaft with a triangular head at `to`.
Shape Arrow(Vec from, Vec to, float shaftWidth, float headWidth, float headLength);
// A chevron (">" when `right`, else "<") of stroke `thickness` with round ends.
Shape Chevron(Vec centre, float size, bool right, float thickness);
// A football: white ball, dark pentagon patches, soft shading.
void Ball(Canvas& c, Vec centre, float radius);

}  // namespace assetgen::kit
