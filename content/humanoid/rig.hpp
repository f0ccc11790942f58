#pragma once
// The low-poly figure every outfield player and keeper is drawn with: a bone hierarchy (see
// skeleton.hpp for its names) under one kit object, and a mesh part on a child of each bone, so
// the bones' own transforms are free for the clips.
//
// Shirt parts (torso, upper arms) are painted with the kit's Primary colour, shorts (pelvis,
// thighs) Secondary, socks (shins) Tertiary; skin, hair, boots and hands keep their own colour
// from the look. Only the torso casts the blob shadow. Every rig in a world shares one set of
// meshes, kept in the world's resources.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"

namespace content::humanoid {

struct RigLook {
    engine::Vec4 skin{0.86f, 0.66f, 0.50f, 1.0f};
    engine::Vec4 hair{0.16f, 0.11f, 0.07f, 1.0f};
    engine::Vec4 boots{0.08f, 0.08f, 0.09f, 1.0f};
    engine::Vec4 gloves = skin;  // the hands: a keeper's gloves, or bare skin
};

struct Rig {
    engine::GameObject* root = nullptr;       // the kit object, named as asked, under the owner
    engine::GameObject* head = nullptr;       // the head bone, about 1.6 m up
    engine::GameObject* rightHand = nullptr;  // palm of the hand that holds the ball
    engine::GameObject* leftHand = nullptr;
};

// Makes the meshes every rig shares, in `resources`, ahead of the first BuildRig.
void PrepareRigMeshes(engine::Resources& resources);

// Builds the figure under `owner`, standing on the owner's origin and facing its +z; the clips of
// clips.hpp made with the same `rigName` pose it when the owner's Animation plays them.
Rig BuildRig(engine::World& world, engine::GameObject& owner, const std::string& rigName,
             const RigLook& look);

}  // namespace content::humanoid
