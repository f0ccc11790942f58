// The lines and goals of the real match scene, on an empty pitch. A ball is out once the whole of
// it is over a touchline or goal line. Only a ball that crosses the goal line between the posts
// and under the bar scores; one over the bar, on the roof of the net or wide of a post is out of
// play and never becomes a goal afterwards.
#include <cmath>
#include <string>

#include "content/match/pitch_geometry.hpp"
#include "content/match/tuning.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/common/tags.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "tests/support/match_scene_test.hpp"

namespace content::testing {
namespace {

namespace tags = touchline::tags;
using engine::Vec3;
using touchline::InGameState;
using touchline::testing::MatchSceneTest;

// NoGoal: a ball that clips the bar may fly on over it or drop back into play; either way it
// does not score.
enum class Outcome { Goal, OutOfPlay, StaysInPlay, NoGoal };

// A ball sent toward a goal, in that goal's own terms: `across` from the middle of the mouth,
// centre `height` above the grass as it reaches the line, `speed` toward the goal. A ball with
// `along` set rolls along the line instead of toward the goal.
struct Shot {
    const char* name;
    float across;
    float height;
    float speed;
    bool along;
    Outcome outcome;
};

constexpr float kW = pitch::kGoalHalfWidth;
constexpr float kH = pitch::kGoalHeight;
constexpr float kR = tuning::kBallRadius;
constexpr float kPost = 0.12f;
constexpr float kBarTop = kH + kPost;

const Shot kShots[] = {
    {"under the bar", 1.0f, 1.2f, 12.0f, false, Outcome::Goal},
    {"just under the bar", -2.0f, kH - kR - 0.03f, 12.0f, false, Outcome::Goal},
    {"grazing the top of the bar", 0.5f, kBarTop + kR - 0.02f, 12.0f, false, Outcome::NoGoal},
    {"just over the bar", 0.0f, kBarTop + kR + 0.12f, 12.0f, false, Outcome::OutOfPlay},
    {"slow, just over the bar", -1.0f, kBarTop + kR + 0.12f, 6.0f, false, Outcome::OutOfPlay},
    {"well over the bar", 0.0f, kBarTop + 1.5f, 14.0f, false, Outcome::OutOfPlay},
    {"off the left post", -(kW + kPost * 0.5f), 1.0f, 12.0f, false, Outcome::StaysInPlay},
    {"off the right post", kW + kPost * 0.5f, 1.0f, 12.0f, false, Outcome::StaysInPlay},
    {"just wide of the left post", -(kW + kPost + kR + 0.1f), 0.8f, 12.0f, false, Outcome::OutOfPlay},
    {"just wide of the right post", kW + kPost + kR + 0.1f, 0.8f, 12.0f, false, Outcome::OutOfPlay},
    {"rolling along the goal line", -7.0f, kR, 9.0f, true, Outcome::StaysInPlay},
};

const char* Name(Outcome o) {
    return o == Outcome::Goal ? "goal" : o == Outcome::OutOfPlay ? "out of play" : "in play";
}

class PitchLinesAndGoals : public MatchSceneTest {
protected:
    PitchLinesAndGoals() {
        Frames(2);
        for (const char* tag : {tags::kHomePlayer, tags::kAwayPlayer, tags::kHomeKeeper, tags::kAwayKeeper}) {
            for (engine::GameObject* o : world.FindGameObjectsWithTag(tag)) o->SetActive(false);
        }
        ball = world.FindWithTag(tags::kBall);
        body = ball->GetComponent<engine::Rigidbody>();
        referee = world.FindWithTag(tags::kMainCamera)->GetComponent<touchline::InGameState_Script>();
    }

    // Sends the ball and watches it for 1.5 s: long enough for it to settle in the net or on
    // its roof, short of the set piece that a ball out of play starts after 2 s.
    Outcome Play(const Shot& shot, float end, float* heightAtLine) {
        referee->state = InGameState::PLAYING;
        const int before = referee->score_local + referee->score_visiting;
        const float line = end * pitch::kHalfLength;
        constexpr float kRunUp = 1.0f;
        Vec3 from;
        Vec3 velocity;
        if (shot.along) {
            from = {shot.across, pitch::kPitchHeight + shot.height, line};
            velocity = {-shot.across / std::abs(shot.across) * shot.speed, 0.0f, 0.0f};
        } else {
            // Rising a little, so that it reaches the line at the height asked and is falling
            // from there on, as a ball dropping over the bar does.
            const float t = kRunUp / shot.speed;
            from = {shot.across, pitch::kPitchHeight + shot.height, line - end * kRunUp};
            velocity = {0.0f, -engine::kGravity.y * t * 0.5f, end * shot.speed};
        }
        ball->transform().SetPosition(from);
        body->SetVelocity(velocity);
        body->SetAngularVelocity(Vec3(0.0f));
        body->drag = tuning::kBallDrag;  // as the kick-off after a goal in the net sets it again
        *heightAtLine = -1.0f;
        Outcome outcome = Outcome::StaysInPlay;
        for (int i = 0; i < 90; ++i) {
            const Vec3 a = ball->transform().position();
            Frames(1);
            const Vec3 b = ball->transform().position();
            if (!shot.along && (a.z - line) * (b.z - line) <= 0.0f && a.z != b.z) {
                *heightAtLine = glm::mix(a.y, b.y, (line - a.z) / (b.z - a.z)) - pitch::kPitchHeight;
            }
            if (referee->score_local + referee->score_visiting != before) return Outcome::Goal;
            if (referee->state == InGameState::CORNER) outcome = Outcome::OutOfPlay;
        }
        return outcome;
    }

    engine::GameObject* ball = nullptr;
    engine::Rigidbody* body = nullptr;
    touchline::InGameState_Script* referee = nullptr;
};

TEST_F(PitchLinesAndGoals, OnlyABallUnderTheBarAndBetweenThePostsScores) {
    for (const float end : {-1.0f, 1.0f}) {
        for (const Shot& shot : kShots) {
            SCOPED_TRACE(std::string(shot.name) +
                         (end < 0.0f ? " at the home goal" : " at the opponent's goal"));
            float height = 0.0f;
            const Outcome outcome = Play(shot, end, &height);
            if (shot.outcome == Outcome::Goal || shot.outcome == Outcome::OutOfPlay) {
                EXPECT_NEAR(height, shot.height, 0.03f) << "the ball reached the line where the case says";
            }
            if (shot.outcome == Outcome::NoGoal) {
                EXPECT_STRNE(Name(outcome), Name(Outcome::Goal));
            } else {
                EXPECT_STREQ(Name(outcome), Name(shot.outcome));
            }
        }
    }
}

// A still ball put down across each line, just short of and just past being wholly over it.
TEST_F(PitchLinesAndGoals, ABallIsOutOnceWhollyOverATouchlineOrGoalLine) {
    struct LineCase {
        const char* name;
        Vec3 across;  // outward, perpendicular to the line
        Vec3 onLine;  // a point of the line, away from the goals
        InGameState::Value out;
        const char* tag;  // of the goal line it crossed
    };
    const Vec3 kY{0.0f, tuning::kBallRestHeight, 0.0f};
    const LineCase lines[] = {
        {"left touchline",
         {-1, 0, 0},
         Vec3(-pitch::kHalfWidth, 0.0f, 12.0f) + kY,
         InGameState::SAQUE_BANDA,
         nullptr},
        {"right touchline",
         {1, 0, 0},
         Vec3(pitch::kHalfWidth, 0.0f, -30.0f) + kY,
         InGameState::SAQUE_BANDA,
         nullptr},
        {"home goal line",
         {0, 0, -1},
         Vec3(12.0f, 0.0f, pitch::kHomeGoalLineZ) + kY,
         InGameState::CORNER,
         "Untagged"},
        {"opponent's goal line",
         {0, 0, 1},
         Vec3(-20.0f, 0.0f, pitch::kAwayGoalLineZ) + kY,
         InGameState::CORNER,
         tags::kCornerOponent},
    };
    for (const LineCase& line : lines) {
        for (const float beyond : {kR - 0.03f, kR + 0.03f}) {
            SCOPED_TRACE(std::string(line.name) + ", centre " + std::to_string(beyond) + " beyond it");
            const bool whollyOver = beyond > kR;
            referee->state = InGameState::PLAYING;
            referee->cornerTrigger = nullptr;
            ball->transform().SetPosition(line.onLine + line.across * beyond);
            body->SetVelocity(Vec3(0.0f));
            Frames(2);
            EXPECT_EQ(referee->state, whollyOver ? line.out : InGameState::PLAYING);
            if (whollyOver && line.tag != nullptr) {
                ASSERT_NE(referee->cornerTrigger.get(), nullptr);
                EXPECT_EQ(referee->cornerTrigger->tag(), line.tag);
            }
            if (whollyOver && line.tag == nullptr) {
                EXPECT_NEAR(glm::distance(referee->postionBanda, ball->transform().position()), 0.0f, 0.05f);
            }
            // Back on the pitch before the next case.
            ball->transform().SetPosition(kY);
            Frames(1);
        }
    }
}

// A ball that ran out beside the goal and is then shoved through the side netting (a keeper
// chasing it can do that) is still out.
TEST_F(PitchLinesAndGoals, ABallPushedIntoTheNetFromBesideTheGoalDoesNotScore) {
    for (const float end : {-1.0f, 1.0f}) {
        SCOPED_TRACE(end < 0.0f ? "home goal" : "opponent's goal");
        referee->state = InGameState::PLAYING;
        const int before = referee->score_local + referee->score_visiting;
        const float depth = end * (pitch::kHalfLength + 1.5f);
        ball->transform().SetPosition({kW + 0.9f, tuning::kBallRestHeight, depth});
        body->SetVelocity(Vec3(0.0f));
        Frames(2);
        EXPECT_EQ(referee->state, InGameState::CORNER) << "out over the goal line";
        ball->transform().SetPosition({kW - 0.4f, tuning::kBallRestHeight, depth});
        Frames(3);
        EXPECT_EQ(referee->score_local + referee->score_visiting, before);
        EXPECT_NE(referee->state, InGameState::GOAL);
    }
}

// The back of the net slopes from the roof's rear edge down to the grass behind the goal.
bool OnBackPanel(Vec3 rest) {
    constexpr float kRoofDepth = 1.0f;
    if (std::abs(rest.x) > kW - 0.01f || rest.z < kRoofDepth - 0.01f) return false;
    const float slopeZ = kRoofDepth + (kH - rest.y) / kH * (pitch::kGoalDepth - kRoofDepth);
    return std::abs(rest.z - slopeZ) < 0.01f;
}

// Every panel of both nets faces away from the inside of the goal, and the back panel gives
// outward where the ball pushes through it, never toward a ball still inside.
TEST_F(PitchLinesAndGoals, EachNetGivesOutwardUnderTheBall) {
    const Vec3 inside{0.0f, kH / 3.0f, pitch::kGoalDepth / 3.0f};  // in a net's own frame
    const Vec3 backOutward = engine::Normalized(Vec3(0.0f, pitch::kGoalDepth - 1.0f, kH));
    for (touchline::Goal_Script* goal : world.FindObjectsOfType<touchline::Goal_Script>()) {
        const engine::Mesh& net = *goal->red->mesh;
        const engine::Transform& frame = goal->red->transform();
        SCOPED_TRACE(frame.position().z < 0.0f ? "home net" : "opponent's net");
        for (std::size_t i = 0; i < net.vertices.size(); ++i) {
            ASSERT_GT(glm::dot(net.normals[i], net.vertices[i] - inside), 0.0f) << "vertex " << i;
        }

        struct Push {
            const char* name;
            float depth;  // how far behind the goal line the ball rests on the grass
            bool gives;
        };
        for (const Push& push : {Push{"still inside, in front of the back panel", 1.2f, false},
                                 Push{"pushed through the back panel", 2.4f, true}}) {
            SCOPED_TRACE(push.name);
            referee->state = InGameState::PLAYING;
            ball->transform().SetPosition(frame.TransformPoint({0.4f, kR, push.depth}));
            body->SetVelocity(Vec3(0.0f));
            Frames(3);
            int moved = 0;
            for (std::size_t i = 0; i < net.vertices.size(); ++i) {
                const Vec3 rest = goal->arrayOriginalVertices[i];
                const Vec3 shift = net.vertices[i] - rest;
                if (!OnBackPanel(rest) || glm::length(shift) < 1e-4f) continue;
                ++moved;
                EXPECT_GT(glm::dot(shift, backOutward), 0.0f) << "vertex " << i << " caves in";
            }
            EXPECT_EQ(moved > 0, push.gives) << moved << " vertices of the back panel moved";
        }
    }
}

}  // namespace
}  // namespace content::testing
