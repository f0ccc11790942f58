#include "engine/core/random.hpp"

namespace engine {

float Random::Range(float min, float max) {
    const double u = static_cast<double>(Next()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (max - min) * u);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

int Random::Between(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Normal(float mean, float spread) {
    double sum = 0.0;
    for (int i = 0; i < 12; ++i) sum += Unit();
    return static_cast<float>(mean + spread * (sum - 6.0));
}

}  // namespace engine
