#pragma once
// The match ball, and the hub of the human's control. Every frame it glues itself to its carrier,
// merges the steering axes with the on-screen joystick and the pass and shoot keys with the
// on-screen buttons into its own fields (the steered player and the set pieces read them), and
// during open play chooses the home player the human steers and the opponent who chases the ball.
//
// Files: sphere.cpp (start-up, the per-frame update, the selection) and sphere_clock.cpp (the GUI
// pass: the score bar and the match clock, which ends the match when it runs out).
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/screen.hpp"
#include "engine/resources/resources.hpp"
#include "game/common/types.hpp"

namespace touchline {

class InGameState_Script;
class Joystick_Script;

class Sphere : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // The ball sinks no lower than this; below it, it is put back at kGroundRestHeight and thrown up.
    static constexpr float kGroundGuardHeight = 0.2f;
    static constexpr float kGroundRestHeight = 0.4f;
    static constexpr float kGroundBounceSpeed = 10.0f;
    // The controlled player changes at most this often.
    static constexpr float kReselectSeconds = 0.5f;
    static constexpr float kShadowHeight = 0.35f;
    // The clock's seconds at the start of a match, before the match-length setting is added.
    static constexpr int kBaseMatchSeconds = 300;
    static constexpr int kMatchSecondsPerTimerate = 200;
    // GUI passes per clock step: the counter runs 0..kClockPassWrap - 1 and steps on wrapping.
    static constexpr int kClockPassWrap = 61;

    const engine::Font* font = nullptr;
    engine::Ref<InGameState_Script> ingame;  // read only for the score
    engine::Ref<engine::AudioSource> _audioSource;
    const engine::Texture* score = nullptr;
    // What the ball publishes to the whole process, at its start values.
    struct Statics {
        float ballx = 0.0f;             // the ball's world x
        float bally = 0.0f;             // the ball's world z
        int times = kBaseMatchSeconds;  // clock seconds left
    };
    static void ResetStatics() { statics_ = Statics{}; }

private:
    static Statics statics_;

public:
    static inline float& ballx = statics_.ballx;
    static inline float& bally = statics_.bally;
    static inline int& times = statics_.times;
    int flag = 0;           // GUI-pass counter that paces the clock
    ObjectRef owner;        // the carrier; empty while the ball is loose
    ObjectRef inputPlayer;  // the home player the human steers
    ObjectRef lastInputPlayer;
    std::vector<ObjectRef> players;   // "PlayerTeam1"
    std::vector<ObjectRef> oponents;  // "OponentTeam"
    ObjectRef shadowBall;
    float timeToSelectAgain = 0.0f;
    ObjectRef lastCandidatePlayer;
    float fHorizontal = 0.0f;  // steering, world x; keyboard and joystick added, so up to 2
    float fVertical = 0.0f;    // steering, world z
    bool bPassButton = false;
    bool bShootButton = false;
    bool bShootButtonFinished = false;  // latched on release; the shooting player clears it
    bool pressiPhoneShootButton = false;
    bool pressiPhonePassButton = false;
    bool pressiPhoneShootButtonEnded = false;
    engine::Ref<Joystick_Script> joystick;
    engine::Ref<InGameState_Script> inGame;  // its state gates the selection
    float timeShootButtonPressed = 0.0f;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;

    void ActivateNearestPlayer();
    void ActivateNearestOponent();

    // The clock's starting value for the current match-length setting.
    static int MatchStartSeconds();
    // The same for a match-length setting of `timerate`: the options panel shows it as it moves.
    static int StartSecondsFor(float timerate);
    // "mm:ss" of a clock value, as the score bar shows it.
    static std::string ClockText(int seconds);
    // The score bar at the top centre of the screen's safe area, at the match's GUI scale.
    static engine::ScreenRect ScoreBarRect(const engine::Screen& screen);

private:
    void GuardGround();
    void SampleControls();
    void CarryBall(engine::GameObject& carrier);
    // The player of `team` nearest to the ball, skipping unselectable ones; a tie keeps the
    // earlier one. With `resetToAutomatic`, every selectable one is put into MOVE_AUTOMATIC on the way.
    engine::GameObject* NearestSelectable(const std::vector<ObjectRef>& team, float startDistance,
                                          bool resetToAutomatic) const;
};
// Defined after the class, where the start values in Statics are complete.
inline Sphere::Statics Sphere::statics_;

}  // namespace touchline
