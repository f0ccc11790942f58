#pragma once
// Dresses a kit object in the kit of the side chosen in the menu: objects named "player" wear the
// home side's kit, every other one the opponent's.
#include "engine/core/component.hpp"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace touchline {

class Changmetre : public engine::Component {
public:
    // Used when the chosen index has no kit; after start it holds the material applied.
    const engine::Material* materiala = nullptr;

    void Start() override;

    // The kit path for a side and index, or null when the index has none.
    static const char* KitPath(bool home, int index);

private:
    void DressRenderers(engine::Transform& node) const;
};

}  // namespace touchline
