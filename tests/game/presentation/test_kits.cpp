// Team kits: each team of each side wears its own material; an index without a kit keeps the
// scene's fallback; the side is told by the kit object's exact name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "game/frontend/menu.hpp"
#include "game/presentation/changmetre.hpp"
#include "game/process_statics.hpp"

namespace touchline::testing {
namespace {

constexpr const char* kHomeKits[] = {"Materials/aust", "Materials/baxi", "Materials/agenting",
                                     "Materials/england"};
constexpr const char* kAwayKits[] = {"Materials/deguo", "Materials/france", "Materials/moxi", "Materials/sp"};

struct KitCase {
    const char* objectName;
    int index;             // Menu.country for the home side, Menu.visit for the other
    const char* expected;  // the path of the material worn; null for the fallback
};

// A kit object with a renderer on itself and one on a limb under it, and every kit loaded.
struct Dressing {
    Dressing() {
        ResetProcessStatics();
        for (const char* path : kHomeKits) Add(path);
        for (const char* path : kAwayKits) Add(path);
    }
    void Add(const char* path) {
        world.resources().Add(std::make_unique<engine::Material>(path, engine::Vec4(0.5f)));
    }
    // Starts a kit object named `name` and returns the materials of its two renderers.
    std::pair<const engine::Material*, const engine::Material*> Dress(const char* name) {
        engine::GameObject& o = world.CreateObject(name);
        auto& body = o.AddComponent<engine::MeshRenderer>();
        engine::GameObject& limb = world.CreateObject("limb");
        limb.transform().SetParent(&o.transform(), false);
        auto& arm = limb.AddComponent<engine::MeshRenderer>();
        o.AddComponent<Changmetre>().materiala = &fallback;
        world.Frame(1.0f / 60.0f);
        return {body.material, arm.material};
    }
    engine::World world;
    engine::Material fallback{"fallback", engine::Vec4(0.1f)};
};

TEST(TeamKits, EachTeamAndSideWearsItsKitAndAnUnknownIndexTheFallback) {
    std::vector<KitCase> cases;
    for (int i = 0; i < 4; ++i) {
        cases.push_back({"player", i, kHomeKits[i]});
        cases.push_back({"rival", i, kAwayKits[i]});
    }
    for (const int outside : {-1, 4, 1000}) {
        cases.push_back({"player", outside, nullptr});
        cases.push_back({"rival", outside, nullptr});
    }
    // Only the exact name "player" is the home side.
    cases.push_back({"Player", 2, kAwayKits[2]});
    cases.push_back({"player ", 2, kAwayKits[2]});
    for (const KitCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.objectName + "\" with index " + std::to_string(c.index));
        Dressing d;
        const bool home = std::string(c.objectName) == "player";
        // The other side's index points elsewhere, so a mix-up shows.
        Menu::country = home ? c.index : 3 - (c.index & 3);
        Menu::visit = home ? 3 - (c.index & 3) : c.index;
        const auto [body, limb] = d.Dress(c.objectName);
        const std::string worn = body ? body->path() : "none";
        EXPECT_EQ(worn, c.expected ? c.expected : "fallback");
        EXPECT_EQ(limb, body) << "the whole kit object wears it";
    }
}

}  // namespace
}  // namespace touchline::testing
