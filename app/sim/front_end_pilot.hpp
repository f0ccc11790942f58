#pragma once
// Goes through the front end the way a person would, from the title screen to the match and back
// again, for a given number of matches. It looks at what the screen shows (the menu's rects, the
// sliders, the result screen's buttons) and answers only with the pointer: a tap is a press in one
// frame and its release in the next, a drag moves the knob over a few frames, and between two
// gestures it pauses as long as a person takes to look. The match itself is played by the match
// autopilot. It never writes a game field.
//
// On the match-up page it picks a side in each row: a locked one it can pay for (its price) when it
// has the gold, else any; a locked one it cannot pay for opens the no-gold dialog, where the first
// time in a run it asks for gold ("Get Golds", answered by the desktop reward panel) and later
// flips a coin. On the formation page it picks a formation, opens the options, drags both sliders
// and closes them, sometimes reads the instructions, and presses START. After each match it
// presses QUIT, steps back to the match-up page and goes round again.
#include <cstdint>
#include <deque>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/gui_style.hpp"
#include "game/frontend/menu_layout.hpp"

namespace touchline {
class Menu;
}

namespace touchline::sim {

class FrontEndPilot {
public:
    FrontEndPilot(std::uint32_t seed, int matches) : random_(seed), matches_(matches) {}

    // Call before every frame: feeds the pointer for that frame.
    void BeforeFrame(engine::World& world);
    // Back on the formation page after the last match's QUIT.
    bool finished() const { return finished_; }

private:
    // One frame of a gesture, at a point in top-left screen pixels.
    struct PointerStep {
        enum Kind { Down, Move, Up } kind;
        engine::Vec2 at;
    };

    void Look(engine::World& world);
    void InMatch(engine::World& world);
    void NoGoldDialog(const menu_layout::MenuRects& r);
    void MatchupPage(Menu& menu, const menu_layout::MenuRects& r);
    // Works toward a side in `row`; false once the wanted side is chosen.
    bool ChooseSide(Menu& menu, const menu_layout::MenuRects& r, menu_layout::Row row);
    void FormationPage(Menu& menu, const menu_layout::MenuRects& r);
    // A new page: what to do there is decided afresh.
    void NewVisit();

    void Tap(const engine::ScreenRect& rect);
    // Grabs the knob at `knob` and drags it to `to` along the track.
    void Drag(engine::Vec2 knob, engine::Vec2 to);
    void Pause(float lo, float hi);
    float Between(float lo, float hi) { return random_.Range(lo, hi); }
    int Pick(int n) { return random_.Range(0, n); }
    bool Chance(float p) { return Between(0.0f, 1.0f) < p; }

    engine::Random random_;
    int matches_;
    int matchesPlayed_ = 0;
    bool finished_ = false;
    std::deque<PointerStep> gesture_;
    int waitFrames_ = 30;  // a first look at the screen
    int scene_ = -1;
    bool inMatch_ = false;
    bool resultSeen_ = false;
    bool askedForGoldOnce_ = false;

    // What it means to do on the page it is on.
    int visitFlag_ = -2;
    int target_[2] = {-1, -1};  // the side wanted in each row
    bool rowDone_[2] = {false, false};
    bool triedToBuy_[2] = {false, false};
    bool wantsGold_ = false;  // at the next no-gold dialog: ask for gold, or go back
    bool askedForGold_ = false;
    int rewardWait_ = 0;  // frames waited for the reward asked for
    int flipRow_ = -1;    // a row whose second page it looks at, then flips back
    int flips_ = 0;
    int formationStep_ = 0;
    bool readInstructions_ = false;
    bool backToMatchup_ = false;  // after a match, choose the sides again
};

}  // namespace touchline::sim
