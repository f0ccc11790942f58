#pragma once
// One player's figure in a fresh world: built on an owner that stands off the origin and turned,
// with every clip on the owner's Animation, and poses read in the owner's own frame (x his right,
// y up from his feet, z ahead of him).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "content/humanoid/clips.hpp"
#include "content/humanoid/rig.hpp"
#include "content/humanoid/skeleton.hpp"
#include "engine/animation/animation.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "tests/support/log_errors.hpp"

namespace content::humanoid::testing {

using engine::Vec3;

inline constexpr float kDt = 1.0f / 60.0f;
inline constexpr const char* kRigName = "kit";

// Where every bone is and which way its up points, in the owner's frame.
struct Pose {
    std::array<Vec3, kBoneCount> at;
    std::array<Vec3, kBoneCount> up;
    Vec3 operator[](Bone bone) const { return at[Index(bone)]; }
    Vec3 Up(Bone bone) const { return up[Index(bone)]; }
};

class HumanoidTest : public ::testing::Test {
protected:
    HumanoidTest() {
        world.log().KeepRecent(512);
        owner = &AddOwner("player", {12.0f, 0.3f, -7.0f}, 35.0f);
        rig = BuildRig(world, *owner, kRigName, RigLook{});
        anim = &owner->AddComponent<engine::Animation>();
        for (const auto& clip : MakeClips(kRigName)) anim->AddClip(clip);
    }

    engine::GameObject& AddOwner(const std::string& name, Vec3 position, float yawDegrees) {
        engine::GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles({0.0f, yawDegrees, 0.0f});
        return o;
    }

    engine::Transform& BoneOf(const Rig& of, Bone bone) const {
        engine::Transform* t = of.root->transform().Find(PathOf(bone));
        EXPECT_NE(t, nullptr) << PathOf(bone);
        return *t;
    }

    Pose Capture() const {
        Pose pose{};
        const engine::Transform& frame = owner->transform();
        for (std::size_t i = 0; i < kBoneCount; ++i) {
            const engine::Transform& bone = BoneOf(rig, static_cast<Bone>(i));
            pose.at[i] = frame.InverseTransformPoint(bone.position());
            pose.up[i] = frame.InverseTransformDirection(bone.up());
        }
        return pose;
    }

    // The figure held still at normalised time `t` of `clip`.
    Pose PoseAt(std::string_view clip, float t) {
        EXPECT_TRUE(anim->Play(clip)) << clip;
        engine::AnimationState& state = (*anim)[clip];
        state.speed = 0.0f;
        state.SetNormalizedTime(t);
        world.Frame(kDt);
        return Capture();
    }

    // `samples` + 1 poses evenly over the clip, its start and end included.
    std::vector<Pose> Sweep(std::string_view clip, int samples = 60) {
        std::vector<Pose> poses;
        for (int i = 0; i <= samples; ++i) poses.push_back(PoseAt(clip, static_cast<float>(i) / samples));
        return poses;
    }

    static std::vector<engine::MeshRenderer*> Renderers(const Rig& of) {
        std::vector<engine::MeshRenderer*> out;
        const auto walk = [&out](const engine::Transform& node, const auto& self) -> void {
            if (auto* r = node.gameObject().GetComponent<engine::MeshRenderer>()) out.push_back(r);
            for (const engine::Transform* child : node.children()) self(*child, self);
        };
        walk(of.root->transform(), walk);
        return out;
    }

    // The lowest and highest points of the drawn figure above the owner's origin.
    std::pair<float, float> HeightRange() const {
        float lo = std::numeric_limits<float>::max();
        float hi = std::numeric_limits<float>::lowest();
        for (const engine::MeshRenderer* r : Renderers(rig)) {
            for (const Vec3& v : r->mesh->vertices) {
                const float y = owner->transform().InverseTransformPoint(r->transform().TransformPoint(v)).y;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        }
        return {lo, hi};
    }

    std::vector<std::string> Errors() { return touchline::testing::ErrorLines(world.log()); }

    engine::World world;
    engine::GameObject* owner = nullptr;
    Rig rig;
    engine::Animation* anim = nullptr;
};

}  // namespace content::humanoid::testing
