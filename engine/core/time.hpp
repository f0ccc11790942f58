#pragma once
#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;  // one physics step
    float deltaTime = 0.0f;                          // seconds since the previous frame
    double time = 0.0;                               // seconds since the world started
    std::uint64_t frameCount = 0;
    float timeScale = 1.0f;
};

}  // namespace engine
