#pragma once
// The world's seeded random source: the same seed gives the same sequence on every run.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // Uniform in [min, max], both ends included.
    float Range(float min, float max) {
        const double u = static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
        return static_cast<float>(min + (max - min) * u);
    }
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        const auto span = static_cast<std::uint32_t>(maxExclusive - min);
        return min + static_cast<int>(engine_() % span);
    }
    float value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 engine_;
};

}  // namespace engine
