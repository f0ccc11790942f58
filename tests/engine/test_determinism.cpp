// Same seed and same input give the same run, bit for bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "rolling_scene.hpp"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFrames = 360;

// FNV-1a over the bits of every object's world position and rotation and every body's
// velocities, in the world's object order.
class StateHash {
public:
    explicit StateHash(const World& world) {
        for (const auto& o : world.objects()) {
            Add(o->transform().position());
            const Quat q = o->transform().rotation();
            Add(Vec4(q.x, q.y, q.z, q.w));
            if (const auto* body = o->GetComponent<Rigidbody>()) {
                Add(body->velocity());
                Add(body->angularVelocity());
            }
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    template <class V>
    void Add(const V& v) {
        for (int i = 0; i < V::length(); ++i) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &v[i], sizeof bits);
            for (int b = 0; b < 4; ++b) {
                hash_ ^= (bits >> (8 * b)) & 0xffu;
                hash_ *= 1099511628211ull;
            }
        }
    }
    std::uint64_t hash_ = 1469598103934665603ull;
};

// The player's keys: forward all along, with turns either way and a moment of braking.
struct KeyChange {
    int frame;
    KeyCode key;
    bool down;
};
constexpr KeyChange kScript[] = {
    {0, KeyCode::UpArrow, true},     {50, KeyCode::RightArrow, true},  {110, KeyCode::RightArrow, false},
    {110, KeyCode::LeftArrow, true}, {200, KeyCode::LeftArrow, false}, {240, KeyCode::UpArrow, false},
    {240, KeyCode::DownArrow, true}, {280, KeyCode::DownArrow, false},
};

struct Match {
    explicit Match(std::uint32_t seed) {
        world.random().Seed(seed);
        scene = rolling_scene::Build(world, 6, 1);
    }
    void Frame(int frame) {
        for (const KeyChange& k : kScript) {
            if (k.frame != frame) continue;
            if (k.down) {
                world.input().KeyDown(k.key);
            } else {
                world.input().KeyUp(k.key);
            }
        }
        world.Frame(kDt);
    }
    const rolling_scene::Tally& Ball() const { return *scene.ball->GetComponent<rolling_scene::Tally>(); }

    World world;
    rolling_scene::Scene scene;
};

TEST(Determinism, TwoWorldsWithOneSeedAndOneScriptRunAlike) {
    Match first(2024);
    Match second(2024);
    for (int frame = 0; frame < kFrames; ++frame) {
        first.Frame(frame);
        second.Frame(frame);
        ASSERT_EQ(StateHash(first.world).value(), StateHash(second.world).value())
            << "first apart at frame " << frame;
    }
    // The run must have done something worth comparing.
    EXPECT_GT(first.Ball().playerContacts, 0) << "the ball must run into a capsule";
    EXPECT_GT(first.scene.triggers.front()->GetComponent<rolling_scene::Tally>()->triggerCalls, 0);
    EXPECT_GT(glm::length(first.scene.ball->transform().position()), 1.0f);

    Match reseeded(2025);
    for (int frame = 0; frame < kFrames; ++frame) reseeded.Frame(frame);
    EXPECT_NE(StateHash(reseeded.world).value(), StateHash(first.world).value());
}

}  // namespace
