#pragma once
// Inside each goal: counts the goal, pays the home side's gold, cheers, and bulges the net around
// the ball. It also owns the process-wide halt counter that the whole match reads.
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/common/types.hpp"

namespace touchline {

class Sphere;
class InGameState_Script;

class Goal_Script : public engine::Component {
public:
    // The process-wide value both goals share, at its start value.
    struct Statics {
        // 0 while the match runs; nonzero while it is halted (full time or pause). Each goal adds
        // 1 a frame while nonzero, up to kHaltCap; the result screen shows from kResultScreenFrom.
        int statefalg = 0;
    };
    static void ResetStatics() { statics_ = Statics{}; }

private:
    static Statics statics_;

public:
    static inline int& statefalg = statics_.statefalg;
    static constexpr int kHaltCap = 1000;
    // The halt counter from which the result (or pause) screen is up.
    static constexpr int kResultScreenFrom = 150;
    static constexpr int kGoldPerGoal = 10;
    static constexpr float kNetReach = 3.0f;  // vertices this close to the ball bulge
    static constexpr float kNetDrag = 3.0f;   // the ball's drag while the net holds it

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<Sphere> sphere;
    engine::Ref<engine::GameObject> goalKeeper;  // this goal's keeper; his tag tells whose goal
    engine::Ref<InGameState_Script> ingame;
    engine::Ref<engine::MeshRenderer> red;    // the net: its object's space and its mesh
    std::vector<Vec3> arrayOriginalVertices;  // the net at start, in the net's local space

    // Hands the component its net and records the net's rest shape from the mesh.
    void SetNet(engine::MeshRenderer& net);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    // Whether a ball that was at `was` a frame ago can have come in through the mouth: from the
    // pitch side of the goal, or from inside it. A ball that was out behind the goal, beside it
    // or over the bar and then reaches the net (a keeper shoving it through the netting) never
    // scores.
    bool CameThroughTheMouth(const Vec3& was) const;

private:
    void DeformNet(engine::Collider& ball);
    void CopyOriginalVertices();

    Vec3 ballLastFrame_{0.0f};
    bool ballSeen_ = false;
};
// Defined after the class, where the start values in Statics are complete.
inline Goal_Script::Statics Goal_Script::statics_;

}  // namespace touchline
