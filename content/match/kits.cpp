// The kits, as materials: shirt, shorts and socks colours, the teams' from their table. Each
// team's is distinct from the other seven, and the keepers wear colours no team does.
#include <memory>

#include "content/match/match_parts.hpp"
#include "game/common/teams.hpp"

namespace content::match {

namespace {

using engine::Vec4;

constexpr Vec4 Rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, 1.0f};
}

constexpr touchline::teams::Kit kKeeperKits[] = {
    {kHomeKeeperKit, 0x2BD16B, 0x1E1E1E, 0x2BD16B},
    {kAwayKeeperKit, 0xFF7F11, 0x1E1E1E, 0xFF7F11},
};

void RegisterKit(engine::Resources& resources, const touchline::teams::Kit& kit) {
    resources.Make<engine::Material>(kit.path, [&kit] {
        auto material = std::make_unique<engine::Material>(kit.path, Rgb(kit.shirt));
        material->secondary = Rgb(kit.shorts);
        material->tertiary = Rgb(kit.socks);
        return material;
    });
}

}  // namespace

void RegisterKits(engine::Resources& resources) {
    for (const auto& row : touchline::teams::kTeams) {
        for (const touchline::teams::Team& team : row) RegisterKit(resources, team.kit);
    }
    for (const touchline::teams::Kit& kit : kKeeperKits) RegisterKit(resources, kit);
}

}  // namespace content::match
