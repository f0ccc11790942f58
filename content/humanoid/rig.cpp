#include "content/humanoid/rig.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "content/humanoid/skeleton.hpp"
#include "content/shapes/mesh_shapes.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content::humanoid {

namespace {

using engine::Vec3;
using MeshPtr = std::shared_ptr<engine::Mesh>;

struct RigMeshes {
    MeshPtr pelvis, torso, neck, head, hair, upperArm, forearm, hand, thigh, shin, boot;
};

// Made once a world, in its resources: every player and keeper draws with the same meshes.
RigMeshes Meshes(engine::Resources& resources) {
    const auto shared = [&resources](const char* name, const std::function<MeshPtr(std::string)>& make) {
        return shapes::SharedMesh(resources, name, [&] { return make(name); });
    };
    return {
        shared("rig_pelvis",
               [](std::string n) {
                   return shapes::Box(n, {0.32f, 0.20f, 0.21f});
               }),
        shared("rig_torso",
               [](std::string n) {
                   return shapes::Box(n, {0.38f, 0.42f, 0.22f}, {0.0f, -0.01f, 0.0f});
               }),
        shared("rig_neck", [](std::string n) { return shapes::Limb(n, 0.14f, 0.05f, 0.055f, 6); }),
        shared("rig_head",
               [](std::string n) {
                   return shapes::Sphere(n, 0.115f, 6, 10, {0.0f, 0.11f, 0.0f});
               }),
        shared("rig_hair",
               [](std::string n) {
                   return shapes::Sphere(n, 0.12f, 5, 10, {0.0f, 0.135f, -0.02f});
               }),
        shared("rig_upper_arm", [](std::string n) { return shapes::Limb(n, 0.28f, 0.058f, 0.048f, 6); }),
        shared("rig_forearm", [](std::string n) { return shapes::Limb(n, 0.25f, 0.042f, 0.034f, 6); }),
        shared("rig_hand",
               [](std::string n) {
                   return shapes::Box(n, {0.075f, 0.13f, 0.04f}, {0.0f, -0.005f, 0.0f});
               }),
        shared("rig_thigh", [](std::string n) { return shapes::Limb(n, 0.43f, 0.085f, 0.06f, 6); }),
        shared("rig_shin", [](std::string n) { return shapes::Limb(n, 0.43f, 0.056f, 0.04f, 6); }),
        shared("rig_boot",
               [](std::string n) {
                   return shapes::Box(n, {0.10f, 0.08f, 0.26f}, {0.0f, -0.04f, 0.06f});
               }),
    };
}

enum class Paint { Shirt, Shorts, Socks, Skin, Hair, Boots, Gloves };

struct Part {
    const char* name;
    Bone bone;
    MeshPtr RigMeshes::*mesh;
    Paint paint;
    Vec3 offset{0.0f};     // from the bone: in its axes, or the body's for an upright part
    bool upright = false;  // undoes the bone's rest turn (the head's roll)
    bool shadow = false;
};

using enum Bone;

const Part kParts[] = {
    {"shorts", Hips, &RigMeshes::pelvis, Paint::Shorts},
    {"shirt", Chest, &RigMeshes::torso, Paint::Shirt, {}, false, true},
    {"neck_skin", Neck, &RigMeshes::neck, Paint::Skin, {0.0f, 0.12f, 0.0f}},
    {"face", Head, &RigMeshes::head, Paint::Skin, {}, true},
    {"hair", Head, &RigMeshes::hair, Paint::Hair, {}, true},
    {"sleeve_l", UpperArmL, &RigMeshes::upperArm, Paint::Shirt},
    {"sleeve_r", UpperArmR, &RigMeshes::upperArm, Paint::Shirt},
    {"forearm_skin_l", ForearmL, &RigMeshes::forearm, Paint::Skin},
    {"forearm_skin_r", ForearmR, &RigMeshes::forearm, Paint::Skin},
    {"palm_l", HandL, &RigMeshes::hand, Paint::Gloves},
    {"palm_r", HandR, &RigMeshes::hand, Paint::Gloves},
    {"shorts_leg_l", ThighL, &RigMeshes::thigh, Paint::Shorts},
    {"shorts_leg_r", ThighR, &RigMeshes::thigh, Paint::Shorts},
    {"sock_l", ShinL, &RigMeshes::shin, Paint::Socks},
    {"sock_r", ShinR, &RigMeshes::shin, Paint::Socks},
    {"boot_l", FootL, &RigMeshes::boot, Paint::Boots},
    {"boot_r", FootR, &RigMeshes::boot, Paint::Boots},
};

void Apply(engine::MeshRenderer& renderer, Paint paint, const RigLook& look) {
    using engine::MaterialChannel;
    switch (paint) {
        case Paint::Shirt: renderer.channel = MaterialChannel::Primary; return;
        case Paint::Shorts: renderer.channel = MaterialChannel::Secondary; return;
        case Paint::Socks: renderer.channel = MaterialChannel::Tertiary; return;
        case Paint::Skin: renderer.color = look.skin; break;
        case Paint::Hair: renderer.color = look.hair; break;
        case Paint::Boots: renderer.color = look.boots; break;
        case Paint::Gloves: renderer.color = look.gloves; break;
    }
    renderer.channel = MaterialChannel::Own;
}

engine::GameObject& AddChild(engine::World& world, engine::GameObject& parent, const std::string& name) {
    engine::GameObject& child = world.CreateObject(name);
    child.transform().SetParent(&parent.transform(), false);
    return child;
}

}  // namespace

void PrepareRigMeshes(engine::Resources& resources) { Meshes(resources); }

Rig BuildRig(engine::World& world, engine::GameObject& owner, const std::string& rigName,
             const RigLook& look) {
    engine::GameObject& root = AddChild(world, owner, rigName);
    const RigMeshes meshes = Meshes(world.resources());

    // The skeleton lists parents before children, so each bone's parent already exists.
    std::array<engine::GameObject*, kBoneCount> bones{};
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        const Bone bone = static_cast<Bone>(i);
        const BoneLayout& layout = LayoutOf(bone);
        engine::GameObject& parent = bone == Body ? root : *bones[Index(layout.parent)];
        engine::GameObject& o = AddChild(world, parent, layout.name);
        o.transform().SetLocalPosition(layout.position);
        o.transform().SetLocalEulerAngles(layout.rest);
        bones[i] = &o;
    }

    for (const Part& part : kParts) {
        engine::GameObject& o = AddChild(world, *bones[Index(part.bone)], part.name);
        const engine::Quat undo = part.upright ? glm::inverse(engine::FromEuler(LayoutOf(part.bone).rest))
                                               : engine::Quat(1, 0, 0, 0);
        o.transform().SetLocalPosition(undo * part.offset);
        o.transform().SetLocalRotation(undo);
        auto& renderer = o.AddComponent<engine::MeshRenderer>();
        renderer.mesh = meshes.*part.mesh;
        renderer.castsBlobShadow = part.shadow;
        Apply(renderer, part.paint, look);
    }

    return {&root, bones[Index(Head)], bones[Index(HandR)], bones[Index(HandL)]};
}

}  // namespace content::humanoid
