#pragma once
// The seeded random source of the world and of every scripted player. Each draw is made here from
// the raw words of std::mt19937, whose sequence the standard fixes to the bit; the standard
// library's distributions are never used, because libc++ and libstdc++ turn the same words into
// different numbers, and the same seed must play the same match on every platform.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // The next raw 32-bit word.
    std::uint32_t Next() { return engine_(); }
    // Uniform in [0, 1): the top end is never drawn.
    double Unit() { return static_cast<double>(Next()) * 0x1p-32; }
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform integer in [min, max], both ends included; min when max is below it.
    int Between(int min, int max);
    // True with probability p.
    bool Chance(double p) { return Unit() < p; }
    float value() { return Range(0.0f, 1.0f); }
    // Bell-shaped around `mean` with the standard deviation `spread`. The sum of twelve uniforms
    // is used rather than a transform through log and cos, whose last bits differ between maths
    // libraries; it never strays beyond six spreads.
    float Normal(float mean, float spread);

private:
    std::mt19937 engine_;
};

}  // namespace engine
