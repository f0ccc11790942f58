#pragma once
// The referee of one match. It sits on the main camera object, holds the match state, the score
// and the hold timer that delays every restart, and stages kick-offs, throw-ins, corners and goal
// kicks by writing the players', keepers' and ball's fields. The pitch triggers move it out of
// PLAYING; it leads every restart back to PLAYING itself.
//
// Files: in_game_state_script.cpp (start-up, the per-frame driver, kick-off, goal, hand-back and
// the two search helpers), in_game_state_set_pieces.cpp (throw-in, corner, goal kick) and
// in_game_state_hud.cpp (the pause icon and the result screen).
#include <memory>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/gui/retained.hpp"
#include "engine/render/mesh.hpp"
#include "engine/resources/resources.hpp"
#include "game/common/enums.hpp"
#include "game/common/types.hpp"

namespace touchline {

class Sphere;

class InGameState_Script : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    // The process-wide value, at its start value.
    struct Statics {
        // The gold balance of the whole process; the front end loads it, goals and adverts raise
        // it.
        int golden = 0;
    };
    static void ResetStatics() { statics_ = Statics{}; }

private:
    static Statics statics_;

public:
    static inline int& golden = statics_.golden;

    // Seconds of the hold that every trigger sets before its restart is staged.
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr float kKickOffCountdown = 1.5f;
    static constexpr float kComputerAimSeconds = 3.0f;
    // The set pieces' kicks: continuous forces applied to the ball for one physics step.
    static constexpr float kThrowInForward = 4000.0f;
    static constexpr float kThrowInUp = 1300.0f;
    static constexpr float kCornerForward = 7000.0f;
    static constexpr float kCornerUp = 3300.0f;
    static constexpr float kGoalKickMinForward = 5000.0f;
    static constexpr float kGoalKickMaxForward = 12000.0f;
    static constexpr float kGoalKickUp = 3000.0f;

    const engine::Texture* cup = nullptr;     // data only, never read
    const engine::Texture* di = nullptr;      // result screen backdrop
    const engine::Texture* blacks = nullptr;  // START and QUIT background
    const engine::Texture* cups = nullptr;    // cup icon on the result panel
    const engine::Texture* bai = nullptr;     // result panel
    const engine::Texture* pause = nullptr;   // pause icon
    int pauseflag = 0;                        // 1 while paused from the pause icon
    const engine::Font* font = nullptr;
    engine::Ref<engine::AudioSource> _audioSource;
    InGameState::Value state = InGameState::PLAYING;
    ObjectList players;   // "PlayerTeam1"
    ObjectList oponents;  // "OponentTeam"
    ObjectRef keeper;
    ObjectRef keeper_oponent;
    ObjectRef lastTouched;  // written by every player's and keeper's ball contact
    float timeToChangeState = 0.0f;
    Vec3 postionBanda{0.0f};  // where the ball crossed a touchline
    engine::Ref<Sphere> sphere;
    ObjectRef center;  // centre spot
    Vec3 target_saque_banda{0.0f};
    ObjectRef whoLastTouched;
    ObjectRef candidateTosaqueBanda;  // the thrower or corner taker; the camera frames him
    float timeToSaqueOponent = kComputerAimSeconds;
    ObjectRef cornerSource;    // corner spot of the corner in progress
    ObjectRef areaCorner;      // carries the BoxCollider the corner scatters players into
    ObjectRef saque_porteria;  // goal-kick spot
    ObjectRef goalKeeper;      // keeper taking the goal kick
    ObjectRef cornerTrigger;   // goal-line trigger the ball crossed
    ObjectRef bandaTrigger;    // touchline trigger of the throw-in in progress
    // From the release of a throw-in until its ball is first seen in the field: a ball that goes
    // out before then is thrown in again by the same side.
    bool throwInOutside = false;
    std::vector<std::shared_ptr<engine::Mesh>> Meshes;  // data only, never read
    std::vector<const engine::Material*> Mat;           // data only, never read
    float timeToKickOff = kKickOffCountdown;
    ObjectRef lastCandidate;  // data only, never read
    int score_local = 0;
    int score_visiting = 0;
    engine::Ref<engine::GuiText> scorer_local;
    engine::Ref<engine::GuiText> scorer_visiting;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    // The selectable player of the list nearest to the ball, measured in the ball's local space;
    // null when everyone is unselectable or 1000 units or more away.
    engine::GameObject* SearchPlayerNearBall(const ObjectList& arrayPlayers);
    // Moves every player of the given role to a random point of the corner box (x, then z).
    void PutPlayersInCornerArea(const ObjectList& arrayPlayers, TypePlayer::Value type);

private:
    void StepState();
    void StepKickOff();
    void StepGoal();
    void StepHandBack();

    // Set pieces (in_game_state_set_pieces.cpp).
    void StepThrowInSetUp();
    void StepThrowInAim();
    void StepThrowInThrow();
    void StepCornerSetUp();
    void StepCornerAim();
    void StepCornerStepBack();
    void StepCornerKick();
    void StepGoalKickSetUp();
    void StepGoalKickRunUp();
    void StepGoalKickKick();

    // The nearest selectable player of the list; failing that, the nearest of the list at all,
    // so that a restart always has a taker while the side has anyone on the pitch.
    engine::GameObject* ChooseTaker(const ObjectList& team);
    // Turns the taker toward his first target, then by the joystick's deflection.
    void FaceTaker(engine::GameObject& taker, bool computerTakes);
    // Counts the computer's aiming time down; true (and the time restored) when it has run out.
    bool ComputerAimDone();
    // The home side restarts a throw-in unless a home outfield player touched last.
    bool HomeTouchedLastForThrowIn() const;
    // Corners and goal kicks count a keeper's touch for his side.
    bool HomeTouchedLastForCorner() const;
    bool AwayTouchedLastForCorner() const;
    void SetAllOutfieldStates(Player_State::Value s);
    // Gives play back when a restart cannot be staged (no taker found).
    void AbandonRestart();
    // A tap of the on-screen pass button that started no pass stays set until the next touch,
    // which on a desktop may never come: a restart must not be taken by it.
    void ClearStalePassTap();

public:
    // Where the pause icon sits, top right, growing with the screen like the result panel.
    engine::ScreenRect PauseIconRect() const;

private:
    // HUD (in_game_state_hud.cpp).
    void DrawResultScreen();
    void DrawPauseIcon();
    // The keyboard's way through the pause and result screens, and the pause when the app goes
    // to the background; once a frame.
    void HandleScreenKeys();
    bool CanPause() const;
    void Pause();
    void PressStart();
    void PressQuit();
};
// Defined after the class, where the start values in Statics are complete.
inline InGameState_Script::Statics InGameState_Script::statics_;

}  // namespace touchline
