// Scripted keys, steering axes and touches, as a frame reads them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void Frame() { world.Frame(1.0f / 60.0f); }

    World world;
    Input& input = world.input();
};

// What a frame says of one key: held, pressed this frame, released this frame.
std::string KeyState(const Input& input, KeyCode key) {
    return std::string(input.GetKey(key) ? "held" : "free") + (input.GetKeyDown(key) ? " down" : "") +
           (input.GetKeyUp(key) ? " up" : "");
}

struct KeyCase {
    const char* name;
    int code;  // as the platform sends it
    KeyCode key;
};

TEST_F(InputTest, KeysReportHeldAndTheFrameTheyGoDownAndUp) {
    const KeyCase keys[] = {{"Space", 32, KeyCode::Space},
                            {"Escape", 27, KeyCode::Escape},
                            {"Left Control", 306, KeyCode::LeftControl}};
    for (const KeyCase& k : keys) {
        SCOPED_TRACE(k.name);
        const auto key = static_cast<KeyCode>(k.code);
        std::vector<std::string> frames;
        input.KeyDown(key);
        Frame();
        frames.push_back(KeyState(input, k.key));
        input.KeyDown(key);  // the platform's key repeat
        Frame();
        frames.push_back(KeyState(input, k.key));
        input.KeyUp(key);
        Frame();
        frames.push_back(KeyState(input, k.key));
        Frame();
        frames.push_back(KeyState(input, k.key));
        // A tap quicker than a frame is still seen going down, then up.
        input.KeyDown(key);
        input.KeyUp(key);
        Frame();
        frames.push_back(KeyState(input, k.key));
        Frame();
        frames.push_back(KeyState(input, k.key));
        EXPECT_EQ(frames,
                  (std::vector<std::string>{"held down", "held", "free up", "free", "held down", "free up"}));
    }
}

struct AxisCase {
    std::initializer_list<KeyCode> held;
    float horizontal;
    float vertical;
};

TEST(InputAxes, ArrowsAndLettersSteerTheTwoAxes) {
    using K = KeyCode;
    const AxisCase cases[] = {
        {{}, 0, 0},
        {{K::RightArrow}, 1, 0},
        {{K::D}, 1, 0},
        {{K::LeftArrow}, -1, 0},
        {{K::A}, -1, 0},
        {{K::UpArrow}, 0, 1},
        {{K::W}, 0, 1},
        {{K::DownArrow}, 0, -1},
        {{K::S}, 0, -1},
        {{K::RightArrow, K::D}, 1, 0},
        {{K::RightArrow, K::LeftArrow}, 0, 0},
        {{K::UpArrow, K::LeftArrow}, -1, 1},
    };
    for (const AxisCase& tc : cases) {
        std::ostringstream keys;
        keys << "keys held:";
        for (const KeyCode k : tc.held) keys << ' ' << static_cast<int>(k);
        SCOPED_TRACE(keys.str());
        World world;
        for (const KeyCode k : tc.held) world.input().KeyDown(k);
        world.Frame(1.0f / 60.0f);
        EXPECT_EQ(world.input().GetAxis("Horizontal"), tc.horizontal);
        EXPECT_EQ(world.input().GetAxis("Vertical"), tc.vertical);
    }
}

TEST_F(InputTest, AStickAddsToTheKeysWithinOneAndAnOverrideReplacesBoth) {
    input.SetAnalogAxis("Horizontal", 0.4f);
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.4f);
    input.KeyDown(KeyCode::RightArrow);
    Frame();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
    input.SetAnalogAxis("Vertical", -3.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), -1.0f);

    input.OverrideAxis("Horizontal", -0.25f);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -0.25f);
    input.ClearAxisOverrides();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(input.GetAxis("Jump"), 0.0f) << "an axis nobody defined";
}

// A stick that reports garbage is read as centred, for the stick and for an override alike, so
// that nothing downstream steers by NaN; a held key still counts.
TEST_F(InputTest, ANonFiniteStickReadingCountsAsCentred) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInf = std::numeric_limits<float>::infinity();
    for (const float bad : {kNaN, kInf, -kInf}) {
        SCOPED_TRACE(bad);
        input.SetAnalogAxis("Horizontal", 0.7f);
        input.SetAnalogAxis("Horizontal", bad);
        EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
        input.KeyDown(KeyCode::UpArrow);
        input.SetAnalogAxis("Vertical", bad);
        Frame();
        EXPECT_EQ(input.GetAxis("Vertical"), 1.0f);
        input.OverrideAxis("Vertical", bad);
        EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
        input.ClearAxisOverrides();
        input.KeyUp(KeyCode::UpArrow);
        Frame();
    }
}

// A frame's touches, written "finger phase (x, y) delta (dx, dy) taps n".
std::vector<std::string> Touches(const Input& input) {
    static const char* const kPhase[] = {"began", "moved", "stationary", "ended", "canceled"};
    std::vector<std::string> out;
    for (const Touch& t : input.touches()) {
        out.push_back(std::to_string(t.fingerId) + " " + kPhase[static_cast<int>(t.phase)] + " (" +
                      std::to_string(static_cast<int>(t.position.x)) + ", " +
                      std::to_string(static_cast<int>(t.position.y)) + ") delta (" +
                      std::to_string(static_cast<int>(t.deltaPosition.x)) + ", " +
                      std::to_string(static_cast<int>(t.deltaPosition.y)) + ") taps " +
                      std::to_string(t.tapCount));
    }
    return out;
}

// One frame of a touch script: what the platform sends before it, and the touches it shows.
struct Pointer {
    enum Kind { Down, Move, Up } kind;
    int finger;
    Vec2 position;
};
struct TouchFrame {
    const char* what;
    std::vector<Pointer> send;
    std::vector<std::string> seen;
};

void Play(World& world, const std::vector<TouchFrame>& script) {
    Input& input = world.input();
    for (const TouchFrame& frame : script) {
        for (const Pointer& p : frame.send) {
            if (p.kind == Pointer::Down) input.PointerDown(p.finger, p.position);
            if (p.kind == Pointer::Move) input.PointerMove(p.finger, p.position);
            if (p.kind == Pointer::Up) input.PointerUp(p.finger, p.position);
        }
        world.Frame(1.0f / 60.0f);
        EXPECT_EQ(Touches(input), frame.seen) << frame.what;
    }
}

TEST_F(InputTest, AFingerGoesThroughItsPhasesWithPositionsFromTheBottomLeft) {
    Play(world, {
                    {"down", {{Pointer::Down, 3, {100, 50}}}, {"3 began (100, 50) delta (0, 0) taps 1"}},
                    {"moved", {{Pointer::Move, 3, {130, 60}}}, {"3 moved (130, 60) delta (30, 10) taps 1"}},
                    {"held still", {}, {"3 stationary (130, 60) delta (0, 0) taps 1"}},
                    {"a move that goes nowhere",
                     {{Pointer::Move, 3, {130, 60}}},
                     {"3 stationary (130, 60) delta (0, 0) taps 1"}},
                    {"lifted a little further on",
                     {{Pointer::Up, 3, {140, 60}}},
                     {"3 ended (140, 60) delta (10, 0) taps 1"}},
                    {"gone", {}, {}},
                });
}

TEST_F(InputTest, QuickTapsCountUpAndEachTouchBeginsAndEndsInItsOwnFrame) {
    Play(world,
         {
             {"down and up between two frames",
              {{Pointer::Down, 0, {200, 300}}, {Pointer::Up, 0, {200, 300}}},
              {"0 began (200, 300) delta (0, 0) taps 1"}},
             {"the up of that tap", {}, {"0 ended (200, 300) delta (0, 0) taps 1"}},
             {"close by and soon after",
              {{Pointer::Down, 0, {210, 305}}},
              {"0 began (210, 305) delta (0, 0) taps 2"}},
             {"up again", {{Pointer::Up, 0, {210, 305}}}, {"0 ended (210, 305) delta (0, 0) taps 2"}},
             {"far away", {{Pointer::Down, 1, {600, 100}}}, {"1 began (600, 100) delta (0, 0) taps 1"}},
         });
}

TEST_F(InputTest, ReleaseAllLetsGoOfKeysAndCancelsFingers) {
    input.KeyDown(KeyCode::Space);
    input.PointerDown(2, {10, 20});
    Frame();
    input.ReleaseAll();
    Frame();
    EXPECT_EQ(KeyState(input, KeyCode::Space), "free up");
    EXPECT_EQ(Touches(input), std::vector<std::string>{"2 canceled (10, 20) delta (0, 0) taps 1"});
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
