#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_pitch.hpp"

using namespace engine;
using namespace engine::physics_test;

namespace {

// Destroys an object the first time its trigger reports anything.
struct DestroyOnEnter : Component {
    GameObject* victim = nullptr;
    void OnTriggerEnter(Collider&) override {
        if (victim != nullptr) world().Destroy(*victim);
        victim = nullptr;
    }
};

// Enter once, stay on every later step inside, exit once, in that order.
void ExpectOnePassage(const std::vector<std::string>& events, const std::string& other) {
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "enter " + other);
    EXPECT_EQ(events.back(), "exit " + other);
    for (std::size_t i = 1; i + 1 < events.size(); ++i) EXPECT_EQ(events[i], "stay " + other) << i;
}

struct PassageCase {
    const char* name;
    bool staticTrigger;
    bool capsuleWalks;  // a capsule moved by its transform instead of the rolling ball
};

TEST(PhysicsTriggers, SomethingCrossingATriggerEntersStaysAndExitsOnce) {
    const PassageCase cases[] = {
        {"ball through a static trigger", true, false},
        {"ball through a moving trigger", false, false},
        {"capsule walking through a static trigger", true, true},
    };
    for (const PassageCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        Pitch p;
        // Clear of the ground, so that a moving trigger has only the crossing to report.
        GameObject& trigger = p.Box("trigger", {5, 1.1f, 0}, {2, 2, 2}, true, tc.staticTrigger);
        auto& triggerLog = trigger.AddComponent<Recorder>();
        GameObject* mover = p.ball;
        Recorder* moverLog = p.ballLog;
        if (tc.capsuleWalks) {
            p.ball->SetActive(false);
            mover = &p.Capsule("capsule", {0, 0, 0});
            moverLog = &mover->AddComponent<Recorder>();
        } else {
            p.body->SetVelocity({8, 0, 0});
        }
        for (int i = 0; i < 150; ++i) {
            if (tc.capsuleWalks) mover->transform().Translate({0.1f, 0, 0}, Space::World);
            p.Steps(1);
        }
        ASSERT_GT(mover->transform().position().x, 8.0f) << "it must have crossed";
        ExpectOnePassage(triggerLog.triggers, mover->name());
        ExpectOnePassage(moverLog->triggers, "trigger");
    }
}

TEST(PhysicsTriggers, SomethingRestingInsideStaysUntilItIsCarriedOut) {
    for (const bool capsule : {false, true}) {
        SCOPED_TRACE(capsule ? "a capsule standing" : "a ball at rest");
        Pitch p;
        GameObject& goal = p.Box("goal", {0, 1.1f, 0}, {4, 2, 4}, true, true);
        auto& goalLog = goal.AddComponent<Recorder>();
        const std::string inside = capsule ? "capsule" : "ball";
        if (capsule) {
            p.ball->SetActive(false);
            p.Capsule("capsule", {0, 0, 0});
        }
        p.Steps(500);  // ten seconds: long enough for anything that could fall asleep
        EXPECT_EQ(goalLog.Count("enter " + inside), 1);
        EXPECT_EQ(goalLog.Count("stay " + inside), 499);
        EXPECT_EQ(goalLog.Count("exit " + inside), 0);
        // Then it is carried out and the trigger must notice.
        p.world.Find(inside)->transform().SetPosition({10, 1, 0});
        p.Steps(1);
        EXPECT_EQ(goalLog.triggers.back(), "exit " + inside);
    }
}

struct MeetCase {
    const char* name;
    bool otherTrigger;
    bool otherStatic;
    bool triggerStatic;
    bool reported;
};

TEST(PhysicsTriggers, ReportEverySolidColliderButStaticPairsAndOtherTriggers) {
    const MeetCase cases[] = {
        {"static box in a static trigger", false, true, true, false},
        {"static box in a moving trigger", false, true, false, true},
        {"moving box in a static trigger", false, false, true, true},
        {"moving box in a moving trigger", false, false, false, true},
        {"trigger in a trigger", true, false, false, false},
    };
    for (const MeetCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        Pitch p;
        GameObject& trigger = p.Box("trigger", {20, 1.1f, 20}, {2, 2, 2}, true, tc.triggerStatic);
        auto& log = trigger.AddComponent<Recorder>();
        p.Box("other", {20.5f, 1, 20}, {1, 1, 1}, tc.otherTrigger, tc.otherStatic);
        p.Steps(2);
        const std::vector<std::string> expected{"enter other", "stay other"};
        EXPECT_EQ(log.triggers, tc.reported ? expected : std::vector<std::string>{});
    }
}

struct TaggedTriggerCase {
    const char* name;
    std::vector<std::string> triggerTags;
    const char* capsuleTag;
    bool capsuleMet;
    bool ballMet;
};

TEST(PhysicsTriggers, ATriggerNamingTagsMeetsOnlyObjectsWithOneOfThem) {
    const TaggedTriggerCase cases[] = {
        {"no tags: everything", {}, "keeper", true, true},
        {"the ball only", {"ball"}, "keeper", false, true},
        {"keepers only", {"keeper"}, "keeper", true, false},
        {"either", {"keeper", "ball"}, "keeper", true, true},
        {"neither", {"keeper", "ball"}, "player", false, true},
    };
    for (const TaggedTriggerCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        Pitch p;
        p.ball->SetTag("ball");
        GameObject& area = p.Box("area", {0, 1.1f, 0}, {6, 2, 6}, true, true);
        area.GetComponent<BoxCollider>()->triggerTags = tc.triggerTags;
        auto& areaLog = area.AddComponent<Recorder>();
        GameObject& capsule = p.Capsule("capsule", {1, 0, 0});
        capsule.SetTag(tc.capsuleTag);
        auto& capsuleLog = capsule.AddComponent<Recorder>();
        p.Steps(3);
        // Walked out: a pair that was met must also end.
        capsule.transform().SetPosition({20, 1, 0});
        p.Steps(1);
        EXPECT_EQ(areaLog.Count("enter capsule"), tc.capsuleMet ? 1 : 0);
        EXPECT_EQ(areaLog.Count("exit capsule"), tc.capsuleMet ? 1 : 0);
        EXPECT_EQ(capsuleLog.Count("enter area"), tc.capsuleMet ? 1 : 0);
        EXPECT_EQ(areaLog.Count("enter ball"), tc.ballMet ? 1 : 0);
        EXPECT_EQ(areaLog.Count("stay ball"), tc.ballMet ? 3 : 0);
        EXPECT_EQ(p.ballLog->Count("enter area"), tc.ballMet ? 1 : 0);
    }
}

TEST_F(PhysicsTest, ATriggerIgnoringAPlayerLeavesTheBallsContactsAlone) {
    // The capsule that the trigger ignores still stops the ball, and both hear of the contact.
    Float();
    ball->SetTag("ball");
    ball->transform().SetPosition({0, 1, 0});
    GameObject& area = Box("area", {1, 1.1f, 0}, {6, 2, 6}, true, true);
    area.GetComponent<BoxCollider>()->triggerTags = {"ball"};
    GameObject& capsule = Capsule("capsule", {kBallRadius + 1.3f, 0, 0});
    auto& capsuleLog = capsule.AddComponent<Recorder>();
    body->SetVelocity({3, 0, 0});
    Steps(30);
    EXPECT_LT(ball->transform().position().x, 1.0f + 1e-3f);
    EXPECT_GT(capsuleLog.Count("contact ball"), 0);
    EXPECT_EQ(capsuleLog.Count("enter area"), 0);
}

TEST_F(PhysicsTest, BallPushedOnACapsuleReportsContactOnBothEveryStep) {
    Float();
    ball->transform().SetPosition({0, 1, 0});
    GameObject& capsule = Capsule("capsule", {kBallRadius + 0.3f, 0, 0});
    auto& capsuleLog = capsule.AddComponent<Recorder>();
    for (int i = 0; i < 10; ++i) {
        body->AddForce({20, 0, 0});
        Steps(1);
    }
    EXPECT_EQ(capsuleLog.Count("contact ball"), 10);
    EXPECT_EQ(ballLog->Count("contact capsule"), 10);
    ASSERT_FALSE(ballLog->collisions.empty());
    const Collision& seenByBall = ballLog->collisions.back();
    EXPECT_EQ(seenByBall.collider, capsule.GetComponent<CapsuleCollider>());
    EXPECT_EQ(capsuleLog.collisions.back().collider, sphere);
    ASSERT_FALSE(seenByBall.contacts.empty());
    ExpectNear(seenByBall.contacts[0].normal, {-1, 0, 0}, 1e-3f);  // from the capsule toward the ball
    ExpectNear(capsuleLog.collisions.back().contacts[0].normal, {1, 0, 0}, 1e-3f);
    // The other's velocity relative to the receiver's: the ball comes at the capsule.
    EXPECT_GT(capsuleLog.collisions.back().relativeVelocity.x, 0.0f);
    EXPECT_LT(seenByBall.relativeVelocity.x, 0.0f);
    EXPECT_LT(ball->transform().position().x, 0.05f) << "the capsule must hold the ball back";
}

TEST_F(PhysicsTest, BallBouncesOffACapsuleStandingOnTheGround) {
    body->useGravity = false;
    ball->transform().SetPosition({0, 1, 0});
    GameObject& capsule = Capsule("capsule", {2, 0, 0});
    sphere->material.bounciness = 1.0f;
    capsule.GetComponent<CapsuleCollider>()->material.bounciness = 1.0f;
    body->SetVelocity({10, 0, 0});
    Steps(30);
    EXPECT_LT(body->velocity().x, -5.0f);
    EXPECT_GE(ballLog->Count("contact capsule"), 1);
}

TEST_F(PhysicsTest, ReorientedCapsuleCatchesWhatItMissedUpright) {
    GameObject& keeper = Capsule("keeper", {0, 0, 0});
    auto& capsule = *keeper.GetComponent<CapsuleCollider>();
    auto& keeperLog = keeper.AddComponent<Recorder>();
    for (const int direction : {1, 0}) {
        capsule.direction = direction;
        ball->transform().SetPosition({0.8f, 4, 0});
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
        keeperLog.Clear();
        Steps(60);
        EXPECT_EQ(keeperLog.Count("contact ball") > 0, direction == 0) << "direction " << direction;
    }
}

TEST_F(PhysicsTest, DisabledCapsuleGivesNoContactAndLeavesItsTrigger) {
    Float();
    GameObject& area = Box("area", {0, 1, 0}, {10, 2, 10}, true, true);
    auto& areaLog = area.AddComponent<Recorder>();
    GameObject& keeper = Capsule("keeper", {2, 0, 0});
    auto& keeperLog = keeper.AddComponent<Recorder>();
    auto& capsule = *keeper.GetComponent<CapsuleCollider>();
    ball->transform().SetPosition({-10, 1, 0});  // outside the area
    Steps(2);
    ASSERT_EQ(areaLog.Count("enter keeper"), 1);

    capsule.SetEnabled(false);
    Steps(1);
    EXPECT_EQ(areaLog.triggers.back(), "exit keeper");
    EXPECT_EQ(keeperLog.triggers.back(), "exit area");

    ball->transform().SetPosition({0, 1, 0});
    body->SetVelocity({10, 0, 0});
    keeperLog.Clear();
    Steps(30);
    EXPECT_GT(ball->transform().position().x, 4.0f) << "the ball must pass through";
    EXPECT_EQ(keeperLog.Count("contact ball"), 0);

    capsule.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(areaLog.Count("enter keeper"), 2);
}

TEST(PhysicsCallbacks, MayDestroyEitherSide) {
    for (const bool destroyTrigger : {true, false}) {
        SCOPED_TRACE(destroyTrigger ? "the trigger destroys itself" : "the trigger destroys the ball");
        Pitch p;
        GameObject& trigger = p.Box("trigger", {0, 1, 0}, {2, 2, 2}, true, true);
        trigger.AddComponent<DestroyOnEnter>().victim = destroyTrigger ? &trigger : p.ball;
        const Recorder* triggerLog = &trigger.AddComponent<Recorder>();
        const Ref<Collider> triggerShape = trigger.GetComponent<BoxCollider>();
        const Ref<Collider> ballShape = p.sphere;
        const Ref<Recorder> ballLog = p.ballLog;
        p.Frames(10);  // frees the destroyed object at the end of the first frame that steps
        EXPECT_NE(static_cast<bool>(triggerShape), destroyTrigger);
        EXPECT_EQ(static_cast<bool>(ballShape), destroyTrigger);
        // The destroyer hears first; nobody hears of the destroyed side afterwards.
        if (destroyTrigger) {
            EXPECT_TRUE(ballLog->triggers.empty());
        } else {
            EXPECT_TRUE(triggerLog->triggers.empty());
        }
    }
}

}  // namespace
