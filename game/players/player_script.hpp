#pragma once
// An outfield player of either team. The object's tag tells the side: "PlayerTeam1" is the home
// team (the human steers its selected player), "OponentTeam" the computer's team. One class
// serves both; wherever they differ the code tests the tag.
//
// The behaviour is split over a few files: construction and start-up here in player_script.cpp,
// the per-state steps in player_behaviour.cpp, the two carriers in player_carrier.cpp, ball
// contact and head tracking in player_contact.cpp, the minimap markers and bars in
// player_overlays.cpp.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "game/common/enums.hpp"
#include "game/common/types.hpp"
#include "game/players/formation_table.hpp"

namespace engine {
class Animation;
class AudioSource;
class CapsuleCollider;
class Material;
class Texture;
}  // namespace engine

namespace touchline {

class GoalKeeper_Script;
class Sphere;
class InGameState_Script;

class Player_Script : public engine::Component {
public:
    using TypePlayer = touchline::TypePlayer;
    using Player_State = touchline::Player_State;

    // The process-wide value all players share, at its start value.
    struct Statics {
        // Formation row the home players take their slots from; each player copies the menu's
        // choice into it when it starts.
        int choosemode = 3;
    };
    static void ResetStatics() { statics_ = Statics{}; }

private:
    static Statics statics_;

public:
    static inline int& choosemode = statics_.choosemode;

    std::string Name;  // data only, never read
    TypePlayer::Value type = TypePlayer::DEFENDER;
    float Speed = 1.0f;
    float Strong = 1.0f;
    float Control = 1.0f;  // data only, never read
    engine::Ref<engine::AudioSource> balltouch;
    static constexpr float STAMINA_DIVIDER = 64.0f;
    static constexpr float STAMINA_MIN = 0.5f;
    static constexpr float STAMINA_MAX = 1.0f;
    // The steered player's displacement in its last running frame, or the computer carrier's
    // forward x 5 x dt; the ball spins with it.
    Vec3 actualVelocityPlayer{0.0f};
    engine::Ref<Sphere> sphere;
    Vec3 initialPosition{0.0f};  // home position: formation slot or scene position
    static constexpr float initialDisplacement = 0.0f;
    engine::Ref<engine::GameObject> goalPosition;   // the goal the computer team attacks
    engine::Ref<engine::GameObject> headTransform;  // head bone
    bool temporallyUnselectable = true;
    float timeToBeSelectable = 1.0f;
    float maxDistanceFromPosition = 20.0f;
    const engine::Texture* self = nullptr;   // minimap marker, unselected home player
    const engine::Texture* dian = nullptr;   // minimap marker, computer player
    const engine::Texture* balls = nullptr;  // minimap marker, selected home player
    int lx = 0;                              // data only, never read
    int ly = 0;                              // data only, never read
    Player_State::Value state = Player_State::RESTING;
    const engine::Material* material_bound = nullptr;  // data only, never read
    engine::Ref<engine::GameObject> hand_bone;         // holds the ball during a throw-in
    engine::Ref<InGameState_Script> inGame;
    const engine::Texture* barTexture = nullptr;
    const engine::Texture* barStaminaTexture = nullptr;
    float stamina = 64.0f;

    Player_Script();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnCollisionStay(const engine::Collision& collision) override;

    // The steered home player's step, with or without the ball.
    void Case_Controlling();
    // The computer's ball carrier: run at the goal, pass when a teammate is ahead, shoot when near.
    void Case_Oponent_Attack();
    // True when some member of `team_players` stands in front of this player.
    bool NoOneInFront(const std::vector<engine::Ref<engine::GameObject>>& team_players) const;
    static float absfun(float x, float y);

    // Running speeds scale by this: full speed when fresh, half speed from stamina 32 down.
    float StaminaFactor() const;
    bool isHome() const;

private:
    // Per-state steps of Update.
    void StepResting();
    void StepGoOrigin();
    void StepPassing();
    void StepShooting();
    void StepMoveAutomatic();
    void StepOneStepBack();
    void StepStoleBall();
    void StepPickBall();
    void StepChangeDirection();

    void ReleasePass();
    engine::GameObject* FindReceiver() const;

    // Turns toward `target` by its sideways share x `gain` degrees; returns the distance to it.
    float SteerToward(const Vec3& target, float gain, bool straightBehindRule);
    void Run(float speed);
    void FaceBall();
    float ComputerDifficulty() const;
    bool OwnsBall() const;
    Vec3 BallPosition() const;

    bool AKeeperHoldsTheBall() const;
    void Tackle(engine::GameObject& carrier);
    void PickUp();
    void PlayBallTouch();

    void DrawMarker(const Vec3& head);
    void DrawBarAbove(const Vec3& head, float lift, const engine::Texture* texture, float width);

    engine::Animation& anim();
    engine::CapsuleCollider* capsule() const;

    FormationTable Arr;
    float lyh_rate = 1.0f;  // data only, never read
    Vec3 oldVelocityPlayer{0.0f};
    std::vector<engine::Ref<engine::GameObject>> players;
    std::vector<engine::Ref<engine::GameObject>> oponents;
    float inputSteer = 0.0f;
    float timeToRemove = 3.0f;
    float timeToPass = 1.0f;
    int barPosition = 0;
    Quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};

    engine::Ref<engine::Animation> anim_;
    std::vector<engine::Ref<GoalKeeper_Script>> keepers_;
    // Set while the turn with the ball has our capsule switched off.
    bool capsuleOffForTurn_ = false;
};
// Defined after the class, where the start values in Statics are complete.
inline Player_Script::Statics Player_Script::statics_;

}  // namespace touchline
