#pragma once
// A fixed-seed random source, so every build makes the same pictures and sounds byte for byte
// (the standard distributions differ between library versions).
#include <cstdint>

namespace assetgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    // splitmix64
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Unit() { return float(Next() >> 40) / float(1u << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // Uniform in [-1, 1).
    float Signed() { return Range(-1.0f, 1.0f); }

private:
    std::uint64_t state_;
};

}  // namespace assetgen
