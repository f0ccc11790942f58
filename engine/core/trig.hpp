#pragma once
// The angle functions of the whole simulation, in radians. The C libraries' float versions
// (sinf and its kin) round differently from one platform's libm to the next, so the same seed
// would play a different match on the web; these go through double, where the libms agree to
// far better than a float's last bit, and round once to float. Use these, not std::sin and the
// like, wherever a result can reach the match.
namespace engine {

float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
float Asin(float x);
float Acos(float x);
float Atan(float x);
float Atan2(float y, float x);

}  // namespace engine
