// The kits, as materials: shirt, shorts and socks colours. Each team's is distinct from the
// other seven, and the keepers wear colours no team does.
#include <memory>

#include "content/match/match_parts.hpp"

namespace content::match {

namespace {

using engine::Vec4;

struct Kit {
    const char* path;
    Vec4 shirt;
    Vec4 shorts;
    Vec4 socks;
};

constexpr Vec4 Rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, 1.0f};
}

constexpr Kit kKits[] = {
    // Home sides.
    {"Materials/aust", Rgb(0xF2C318), Rgb(0x0E6B3A), Rgb(0xF2C318)},      // Australia
    {"Materials/baxi", Rgb(0xF7DC1E), Rgb(0x1D4FA8), Rgb(0xF4F4F4)},      // Brazil
    {"Materials/agenting", Rgb(0x74B7EA), Rgb(0x1A1A2E), Rgb(0xF4F4F4)},  // Argentina
    {"Materials/england", Rgb(0xF4F4F4), Rgb(0x1B2A5C), Rgb(0xF4F4F4)},   // England
    // Opponents.
    {"Materials/deguo", Rgb(0xEDEDED), Rgb(0x111111), Rgb(0x111111)},   // Germany
    {"Materials/france", Rgb(0x1C3F94), Rgb(0xF4F4F4), Rgb(0xD42A32)},  // France
    {"Materials/moxi", Rgb(0x0B7A43), Rgb(0xF4F4F4), Rgb(0xC8102E)},    // Mexico
    {"Materials/sp", Rgb(0xC8102E), Rgb(0x0D2257), Rgb(0x0D2257)},      // Spain
    // Keepers.
    {kHomeKeeperKit, Rgb(0x2BD16B), Rgb(0x1E1E1E), Rgb(0x2BD16B)},
    {kAwayKeeperKit, Rgb(0xFF7F11), Rgb(0x1E1E1E), Rgb(0xFF7F11)},
};

}  // namespace

void RegisterKits(engine::Resources& resources) {
    for (const Kit& kit : kKits) {
        resources.Make<engine::Material>(kit.path, [&kit] {
            auto material = std::make_unique<engine::Material>(kit.path, kit.shirt);
            material->secondary = kit.shorts;
            material->tertiary = kit.socks;
            return material;
        });
    }
}

}  // namespace content::match
