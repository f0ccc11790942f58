#include "game/presentation/changmetre.hpp"

#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "game/common/teams.hpp"
#include "game/frontend/menu.hpp"

namespace touchline {

const char* Changmetre::KitPath(bool home, int index) {
    const teams::Team* team = teams::Find(home ? teams::kHomeRow : teams::kOpponentRow, index);
    return team != nullptr ? team->kit.path : nullptr;
}

void Changmetre::Start() {
    const bool home = gameObject().name() == "player";
    if (const char* path = KitPath(home, home ? Menu::country : Menu::visit)) {
        materiala = world().resources().Load<engine::Material>(path);
    }
    DressRenderers(transform());
}

// Our bodies are drawn in parts, one renderer per limb under the kit object, so the whole
// subtree wears the kit.
void Changmetre::DressRenderers(engine::Transform& node) const {
    if (auto* renderer = node.gameObject().GetComponent<engine::MeshRenderer>())
        renderer->material = materiala;
    for (engine::Transform* child : node.children()) DressRenderers(*child);
}

}  // namespace touchline
