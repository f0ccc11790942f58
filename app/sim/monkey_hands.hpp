#pragma once
// The monkey's hands: before each frame they feed the world what a careless (or hostile) player,
// phone and host could: taps, drags and several fingers at once, anywhere and on whatever the GUI
// drew last frame; keys held and tapped, the back key among them; a gamepad's stick; window sizes
// down to 0x0; frame times from 0 to 0.1 s and stalls; gold rewards from the host, well-formed and
// not; and scene loads. How often each happens changes from stretch to stretch ("moods"), so calm
// play and frantic input both get their turn. Everything comes from one seed.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_manager.hpp"

namespace touchline::sim {

// How much of each kind the hands did.
struct MonkeyTally {
    std::uint64_t touches = 0;         // fingers put down
    std::uint64_t controlTouches = 0;  // of them, on something the GUI drew
    std::uint64_t drags = 0;
    std::uint64_t keys = 0;
    std::uint64_t backKeys = 0;
    std::uint64_t axisMoves = 0;
    std::uint64_t focusLosses = 0;
    std::uint64_t resizes = 0;
    std::uint64_t emptyWindows = 0;  // resizes to a zero width or height
    std::uint64_t stalls = 0;
    std::uint64_t rewards = 0;     // well-formed addgolds messages
    std::uint64_t malformed = 0;   // messages with a bad amount, object or method
    std::uint64_t sceneLoads = 0;  // loads asked for, immediate or in the background
};

// What the world is to run next.
struct MonkeyFrame {
    float dt = 0.0f;
    std::int64_t negativeRewards = 0;  // the sum of this frame's negative rewards, made positive
};

class MonkeyHands {
public:
    explicit MonkeyHands(std::uint32_t seed);

    // Feeds one frame's worth of events into the world and says how long the frame is.
    MonkeyFrame Prepare(engine::World& world);
    const MonkeyTally& tally() const { return tally_; }
    // A chance in [0, 1) from the hands' own source, for the driver's choices.
    bool Chance(double p) { return random_.Chance(p); }
    int Between(int lo, int hi) { return random_.Between(lo, hi); }
    float Between(float lo, float hi) { return random_.Range(lo, hi); }

private:
    // Per-frame chances of each kind of event, redrawn for each stretch of frames.
    struct Mood {
        double touch = 0.0;
        double onControl = 0.0;  // share of touches aimed at something drawn
        double key = 0.0;
        double backKey = 0.0;
        double axis = 0.0;
        double focusLoss = 0.0;
        double resize = 0.0;
        double jitter = 0.0;  // share of frames whose time is drawn from 0 to 0.1 s
        double stall = 0.0;
        double reward = 0.0;
        double scene = 0.0;
    };
    struct Finger {
        int id = 0;
        engine::Vec2 at{0.0f};  // bottom-left pixels
        engine::Vec2 velocity{0.0f};
        int framesLeft = 0;
    };

    void ChooseMood();
    double Pick(std::initializer_list<double> options);
    void MoveFingers(engine::World& world);
    void PutFingerDown(engine::World& world);
    engine::Vec2 TouchPoint(engine::World& world, bool& onControl);
    void PressKeys(engine::World& world);
    void Press(engine::World& world, engine::KeyCode key, int frames);
    void MoveStick(engine::World& world);
    void LoseFocus(engine::World& world);
    void Resize(engine::World& world);
    float FrameTime();
    std::int64_t SendHostMessages(engine::World& world);
    void LoadScenes(engine::World& world);

    engine::Random random_;
    Mood mood_;
    int moodFramesLeft_ = 0;
    std::vector<Finger> fingers_;
    std::map<engine::KeyCode, int> keysHeld_;  // frames each key has left
    std::shared_ptr<engine::AsyncOperation> backgroundLoad_;
    MonkeyTally tally_;
};

}  // namespace touchline::sim
