#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/render/renderer.hpp"
#include "tests/support/frames.hpp"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

BoneTrack YawTrack(std::string bone, std::vector<float> times, const std::vector<float>& degrees) {
    BoneTrack t{std::move(bone), std::move(times), {}, {}};
    for (float d : degrees) t.rotations.push_back(AngleAxis(d, kUp));
    return t;
}

std::shared_ptr<const AnimationClip> MakeClip(std::string name, float length, WrapMode wrap,
                                              std::vector<BoneTrack> tracks) {
    std::string error;
    auto clip = AnimationClip::Create(std::move(name), length, wrap, std::move(tracks), &error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// The angle in degrees between a rotation and a turn of `degrees` about +y.
float OffYaw(const Quat& q, float degrees) { return Angle(q, AngleAxis(degrees, kUp)); }

// A body with two bones, "hips" and "hips/spine", and an animation player with no clips.
struct BodyWithTwoBones {
    explicit BodyWithTwoBones(World& w)
        : body(w.CreateObject("body")),
          hips(w.CreateObject("hips").transform()),
          spine(w.CreateObject("spine").transform()),
          animation(body.AddComponent<Animation>()) {
        hips.SetParent(&body.transform(), false);
        spine.SetParent(&hips, false);
    }
    GameObject& body;
    Transform& hips;
    Transform& spine;
    Animation& animation;
};

// A body with two bones, "hips" and "hips/spine", and a player holding "kick" (once, 1 s: the hips
// turn 0 -> 90 degrees about y, the spine rises 0 -> 1 m) and "run" (loop, 0.5 s).
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        world.log().KeepRecent(64);
        body = &world.CreateObject("body");
        hips = &world.CreateObject("hips").transform();
        hips->SetParent(&body->transform(), false);
        spine = &world.CreateObject("spine").transform();
        spine->SetParent(hips, false);

        BoneTrack rise{
            "hips/spine", {0.0f, 1.0f}, {Quat(1, 0, 0, 0), Quat(1, 0, 0, 0)}, {{0, 0, 0}, {0, 1, 0}}};
        anim = &body->AddComponent<Animation>();
        anim->AddClip(
            MakeClip("kick", 1.0f, WrapMode::Once, {YawTrack("hips", {0.0f, 1.0f}, {0, 90}), rise}));
        anim->AddClip(MakeClip("run", 0.5f, WrapMode::Loop, {YawTrack("hips", {0.0f, 0.5f}, {-20, 20})}));
    }

    void Frames(int n) { touchline::testing::StepFrames(world, n, kDt); }

    World world;
    GameObject* body = nullptr;
    Transform* hips = nullptr;
    Transform* spine = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, OnceClipRunsToItsEndThenStops) {
    ASSERT_TRUE(anim->Play("kick"));
    float last = -1.0f;
    for (int frame = 1; frame < 60; ++frame) {
        Frames(1);
        SCOPED_TRACE(frame);
        ASSERT_TRUE(anim->IsPlaying("kick"));
        const float t = (*anim)["kick"].normalizedTime();
        EXPECT_GT(t, last);
        EXPECT_LE(t, 1.0f);
        last = t;
        if (frame == 30) {
            EXPECT_NEAR(t, 0.5f, kDt);
        }
    }
    Frames(1);  // the 60th frame reaches 1 s
    EXPECT_FALSE(anim->IsPlaying("kick"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ((*anim)["kick"].time, 0.0f);
    EXPECT_LT(OffYaw(hips->localRotation(), 90.0f), 0.01f) << "posed at its last key";
    EXPECT_NEAR(spine->localPosition().y, 1.0f, 1e-5f);
}

TEST_F(AnimationTest, PlayingAgainWhilePlayingKeepsTheTime) {
    anim->Play("kick");
    Frames(20);
    anim->Play("kick");
    Frames(1);
    EXPECT_NEAR(anim->State("kick").time, 21 * kDt, 1e-4f);
}

TEST_F(AnimationTest, PlayAfterTheEndStartsOver) {
    anim->Play("kick");
    Frames(60);
    ASSERT_FALSE(anim->IsPlaying("kick"));
    anim->Play("kick");
    Frames(1);
    EXPECT_TRUE(anim->IsPlaying("kick"));
    EXPECT_NEAR(anim->State("kick").time, kDt, 1e-5f);
}

struct SpeedCase {
    float speed;
    int lastPlayingFrame;  // the clip ends in the frame after this one
};

TEST_F(AnimationTest, SpeedScalesHowLongAOnceClipPlays) {
    const SpeedCase cases[] = {{1.0f, 59}, {2.0f, 29}, {0.5f, 119}, {3.0f, 19}};
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.speed);
        anim->State("kick").speed = c.speed;
        anim->Play("kick");
        Frames(c.lastPlayingFrame);
        EXPECT_TRUE(anim->IsPlaying("kick"));
        Frames(1);
        EXPECT_FALSE(anim->IsPlaying("kick"));
    }
}

TEST_F(AnimationTest, SpeedZeroFreezesTheClipWhereItsTimeWasSet) {
    // The throw-in hold: play, set the time to 0.1 s and the speed to 0 in the same Update.
    anim->Play("kick");
    AnimationState& kick = (*anim)["kick"];
    kick.time = 0.1f;
    kick.speed = 0.0f;
    Frames(200);
    EXPECT_TRUE(anim->IsPlaying("kick"));
    EXPECT_FLOAT_EQ(kick.time, 0.1f);
    EXPECT_LT(OffYaw(hips->localRotation(), 9.0f), 0.01f);

    // Playing it again keeps 0.1 s; with speed back to 1 it runs on from there.
    anim->Play("kick");
    kick.speed = 1.0f;
    Frames(1);
    EXPECT_NEAR(kick.time, 0.1f + kDt, 1e-5f);
}

struct WrapCase {
    const char* name;
    WrapMode wrap;
    float expectedTime;
    bool stillPlaying;
};

TEST_F(AnimationTest, WrapModeDecidesWhatHappensPastTheEnd) {
    // 70 frames of a 1 s clip: 1/6 s past its end.
    const WrapCase cases[] = {
        {"once stops and rewinds", WrapMode::Once, 0.0f, false},
        {"loop wraps", WrapMode::Loop, 70 * kDt - 1.0f, true},
        {"clamp holds the end", WrapMode::ClampForever, 1.0f, true},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        anim->Stop();
        AnimationState& kick = anim->State("kick");
        kick.wrapMode = c.wrap;
        anim->Play("kick");
        Frames(70);
        EXPECT_NEAR(kick.time, c.expectedTime, 1e-4f);
        EXPECT_EQ(anim->IsPlaying("kick"), c.stillPlaying);
        EXPECT_GE(kick.normalizedTime(), 0.0f);
        EXPECT_LE(kick.normalizedTime(), 1.0f);
    }
}

TEST_F(AnimationTest, LoopClipPosesItsWrappedTime) {
    anim->Play("run");
    Frames(45);  // 0.75 s of a 0.5 s clip: halfway through its second lap
    EXPECT_NEAR(anim->State("run").normalizedTime(), 0.5f, 1e-4f);
    EXPECT_LT(OffYaw(hips->localRotation(), 0.0f), 0.01f);
}

TEST_F(AnimationTest, PlayStopsTheOtherClips) {
    anim->Play("run");
    Frames(10);
    anim->Play("kick");
    EXPECT_FALSE(anim->IsPlaying("run"));
    EXPECT_EQ(anim->State("run").time, 0.0f);
    Frames(30);
    EXPECT_FALSE(anim->IsPlaying("run"));
    EXPECT_LT(OffYaw(hips->localRotation(), 45.0f), 0.01f) << "only the kick poses the hips";
}

TEST_F(AnimationTest, QueuedClipStartsFromZeroWhenTheCurrentOneEnds) {
    anim->Play("kick");
    ASSERT_TRUE(anim->Queue("run"));
    Frames(59);
    EXPECT_FALSE(anim->IsPlaying("run"));
    Frames(1);
    EXPECT_FALSE(anim->IsPlaying("kick"));
    EXPECT_TRUE(anim->IsPlaying("run"));
    EXPECT_EQ(anim->State("run").time, 0.0f);
    EXPECT_LT(OffYaw(hips->localRotation(), -20.0f), 0.01f) << "the queued clip poses its first key";
    Frames(1);
    EXPECT_NEAR(anim->State("run").time, kDt, 1e-5f);
}

TEST_F(AnimationTest, QueueWithNothingPlayingStartsAtOnce) {
    ASSERT_TRUE(anim->Queue("kick"));
    EXPECT_TRUE(anim->IsPlaying("kick"));
}

TEST_F(AnimationTest, PlayAndStopDropTheQueue) {
    anim->Play("kick");
    anim->Queue("run");
    anim->Play("kick");
    Frames(61);
    EXPECT_FALSE(anim->isPlaying()) << "Play replaced the queue";

    anim->Play("kick");
    anim->Queue("run");
    anim->Stop();
    Frames(2);
    EXPECT_FALSE(anim->isPlaying()) << "Stop emptied the queue";
}

TEST_F(AnimationTest, StopRewindsButLeavesThePose) {
    anim->Play("kick");
    Frames(30);
    anim->Stop("kick");
    EXPECT_FALSE(anim->IsPlaying("kick"));
    EXPECT_EQ(anim->State("kick").time, 0.0f);
    Frames(5);
    EXPECT_LT(OffYaw(hips->localRotation(), 45.0f), 0.01f);
}

TEST_F(AnimationTest, BonesGetTheSlerpedRotationAndLerpedPosition) {
    anim->Play("kick");
    Frames(30);  // halfway between the two keys
    EXPECT_LT(OffYaw(hips->localRotation(), 45.0f), 0.01f);
    EXPECT_NEAR(spine->localPosition().y, 0.5f, 1e-4f);
    EXPECT_LT(Angle(spine->localRotation(), Quat(1, 0, 0, 0)), 0.01f);
}

TEST_F(AnimationTest, AWorldThatSkipsUnseenPosesPosesOnlyTheReadBonesAndThoseAbove) {
    struct NullRenderer final : Renderer {
        void DrawScene(World&) override {}
        void DrawGuiAndPresent(World&) override {}
    };
    struct Case {
        const char* name;
        bool skip;
        bool drawn;
        const char* read;  // "", "hips" or "spine"
        bool hipsPosed;
        bool spinePosed;
    };
    const Case cases[] = {
        {"every bone by default", false, false, "", true, true},
        {"the hips read, the spine below unseen", true, false, "hips", true, false},
        {"the spine read, and so the hips above it", true, false, "spine", true, true},
        {"every bone while a renderer draws", true, true, "hips", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        NullRenderer renderer;
        w.SetSkipUnseenPoses(c.skip);
        if (c.drawn) w.SetRenderer(&renderer);
        const BodyWithTwoBones body(w);
        Transform& h = body.hips;
        Transform& sp = body.spine;
        Animation& a = body.animation;
        a.AddClip(MakeClip(
            "kick", 1.0f, WrapMode::Once,
            {YawTrack("hips", {0.0f, 1.0f}, {0, 90}), YawTrack("hips/spine", {0.0f, 1.0f}, {0, 90})}));
        Transform* read = nullptr;
        if (std::strcmp(c.read, "hips") == 0) read = &h;
        if (std::strcmp(c.read, "spine") == 0) read = &sp;
        if (read != nullptr) a.readBones = {&read->gameObject()};
        a.Play("kick");
        touchline::testing::StepFrames(w, 30, kDt);
        if (read != nullptr) {
            EXPECT_EQ(&a.PosedBone(read->gameObject()), read);
        }
        EXPECT_EQ(OffYaw(h.localRotation(), 45.0f) < 0.01f, c.hipsPosed);
        EXPECT_EQ(OffYaw(sp.localRotation(), 45.0f) < 0.01f, c.spinePosed);
    }
}

// A read bone posed only when asked ends exactly where posing it every frame would have left it,
// whatever the clips did in between.
TEST_F(AnimationTest, AReadBonePosedLateMatchesOnePosedEveryFrame) {
    struct Step {
        const char* play;   // clip to play first, or "" to leave the player alone
        const char* queue;  // clip to queue, or ""
        bool stop;          // stop every clip, after play and queue
        int frames;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"halfway through a once clip", {{"kick", "", false, 30}}},
        {"a once clip ended, then a queued loop", {{"kick", "run", false, 70}}},
        {"a loop come round twice", {{"run", "", false, 67}}},
        {"stopped mid-clip: the bone stays", {{"kick", "", false, 20}, {"", "", true, 10}}},
        {"one clip cut short by another", {{"kick", "", false, 12}, {"run", "", false, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quat posed[2];
        Vec3 spineAt[2];
        for (int skip = 0; skip < 2; ++skip) {
            World w;
            w.SetSkipUnseenPoses(skip == 1);
            const BodyWithTwoBones body(w);
            Transform& sp = body.spine;
            Animation& a = body.animation;
            a.readBones = {&sp.gameObject()};
            BoneTrack rise{"hips/spine",
                           {0.0f, 0.4f, 1.0f},
                           {Quat(1, 0, 0, 0), AngleAxis(30, kUp), Quat(1, 0, 0, 0)},
                           {{0, 0, 0}, {0, 2, 0}, {0, 1, 0}}};
            a.AddClip(
                MakeClip("kick", 1.0f, WrapMode::Once, {YawTrack("hips", {0.0f, 1.0f}, {0, 90}), rise}));
            a.AddClip(MakeClip("run", 0.5f, WrapMode::Loop, {YawTrack("hips", {0.0f, 0.5f}, {-20, 20})}));
            for (const Step& s : c.steps) {
                if (*s.play != '\0') a.Play(s.play);
                if (*s.queue != '\0') a.Queue(s.queue);
                if (s.stop) a.Stop();
                touchline::testing::StepFrames(w, s.frames, kDt);
            }
            const Transform& read = a.PosedBone(sp.gameObject());
            posed[skip] = read.rotation();
            spineAt[skip] = read.position();
        }
        EXPECT_EQ(posed[1], posed[0]);
        EXPECT_EQ(spineAt[1], spineAt[0]);
        EXPECT_GT(Angle(posed[0], Quat(1, 0, 0, 0)), 1.0f);  // the clips did turn it
    }
}

TEST_F(AnimationTest, UpdateSeesTheOldTimeAndLateUpdateTheNew) {
    struct Probe : Component {
        Animation* anim = nullptr;
        float inUpdate = -1.0f;
        float inLateUpdate = -1.0f;
        void Update() override {
            anim->Play("kick");
            inUpdate = anim->State("kick").normalizedTime();
        }
        void LateUpdate() override { inLateUpdate = anim->State("kick").normalizedTime(); }
    };
    Probe& probe = world.CreateObject("probe").AddComponent<Probe>();
    probe.anim = anim;
    Frames(1);
    EXPECT_EQ(probe.inUpdate, 0.0f);
    EXPECT_NEAR(probe.inLateUpdate, kDt, 1e-5f);
}

TEST_F(AnimationTest, UnknownClipNameFailsWithOneErrorNotACrash) {
    EXPECT_FALSE(anim->Play("volley"));
    EXPECT_TRUE(world.log().Contains("volley"));
    const std::size_t errors = world.log().errorCount();
    EXPECT_EQ(errors, 1u);

    // Asked for every frame, it is reported only the once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(anim->Play("volley"));
        EXPECT_FALSE(anim->Queue("volley"));
        EXPECT_FALSE(anim->IsPlaying("volley"));
        AnimationState& ghost = (*anim)["volley"];
        EXPECT_EQ(ghost.time, 0.0f) << "the placeholder is reset on each call";
        ghost.time = 5.0f;
        ghost.speed = 0.0f;
        Frames(1);
    }
    EXPECT_EQ(world.log().errorCount(), errors);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, MissingOrDestroyedBonesAreSkipped) {
    anim->AddClip(MakeClip("wag", 1.0f, WrapMode::Loop,
                           {YawTrack("hips/tail", {0.0f}, {10}), YawTrack("hips", {0.0f}, {30})}));
    anim->Play("wag");
    Frames(3);
    EXPECT_LT(OffYaw(hips->localRotation(), 30.0f), 0.01f) << "the other tracks still pose";
    EXPECT_EQ(world.log().errorCount(), 1u);
    EXPECT_TRUE(world.log().Contains("hips/tail"));

    anim->Play("kick");
    Frames(1);
    world.Destroy(spine->gameObject());
    Frames(3);  // the spine's memory is gone; the kick must not touch it
    EXPECT_TRUE(anim->IsPlaying("kick"));
}

TEST_F(AnimationTest, DisabledInactiveAndDestroyedPlayersAreLeftAlone) {
    anim->Play("kick");
    Frames(6);
    const float t = anim->State("kick").time;
    anim->SetEnabled(false);
    Frames(6);
    EXPECT_EQ(anim->State("kick").time, t);
    anim->SetEnabled(true);
    body->SetActive(false);
    Frames(6);
    EXPECT_EQ(anim->State("kick").time, t);
    world.Destroy(*body);
    Frames(3);
}

TEST(AnimationClip, SampleBetweenKeysSlerpsAlongTheShortWay) {
    // Keys of uneven spacing; the last pair crosses 180 degrees, where the short way is 20 degrees.
    const auto clip = MakeClip("turn", 3.0f, WrapMode::Once,
                               {YawTrack("hips", {0.0f, 0.25f, 1.0f, 2.0f, 3.0f}, {0, 30, 90, 170, 190})});
    ASSERT_TRUE(clip);
    const struct {
        float time;
        float degrees;
    } cases[] = {{-1.0f, 0}, {0.0f, 0}, {0.125f, 15}, {0.625f, 60}, {1.0f, 90}, {2.5f, 180}, {9.0f, 190}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_LT(OffYaw(clip->Sample(0, c.time).rotation, c.degrees), 0.01f);
        EXPECT_FALSE(clip->Sample(0, c.time).hasPosition);
    }
}

TEST(AnimationClip, SampleKeepsToSlerpBitForBitWhereverItsSearchStarts) {
    // Two keys at one time, keys too close for a slerp (Slerp mixes them), a turn past 180 degrees;
    // times played forward, then jumping back, then before and after every key.
    BoneTrack track =
        YawTrack("hips", {0.0f, 0.25f, 0.25f, 1.0f, 1.5f, 3.0f}, {0, 30, 45, 45.0001f, 170, 200});
    track.positions = {Vec3(0), Vec3(1), Vec3(2), Vec3(3), Vec3(4), Vec3(5)};
    const auto clip = MakeClip("turn", 3.0f, WrapMode::Loop, {track});
    ASSERT_TRUE(clip);
    std::vector<float> times;
    for (int i = -3; i < 200; ++i) times.push_back(static_cast<float>(i) / 60.0f);
    for (float t : {2.9f, 0.1f, 0.25f, 0.2499f, 5.0f, 1.0f, -2.0f, 1.5f}) times.push_back(t);
    std::size_t cursor = 0;
    for (const float time : times) {
        SCOPED_TRACE(time);
        // The pose straight from Slerp, between the keys around `time`.
        const auto next =
            std::upper_bound(track.times.begin(), track.times.end(), time) - track.times.begin();
        const std::size_t b = std::min<std::size_t>(static_cast<std::size_t>(next), track.times.size() - 1);
        const std::size_t a = next == 0 ? 0 : static_cast<std::size_t>(next) - 1;
        const float f = a == b ? 0.0f : (time - track.times[a]) / (track.times[b] - track.times[a]);
        const Quat expected = Slerp(track.rotations[a], track.rotations[b], f);
        for (const BonePose& pose : {clip->Sample(0, time), clip->Sample(0, time, cursor)}) {
            EXPECT_EQ(std::memcmp(&pose.rotation, &expected, sizeof(Quat)), 0)
                << pose.rotation.w << " " << pose.rotation.y << " against " << expected.w << " "
                << expected.y;
            EXPECT_EQ(pose.position, track.positions[a] + (track.positions[b] - track.positions[a]) * f);
        }
    }
}

TEST_F(AnimationTest, JsonClipLoadsAndPoses) {
    const char* text = R"({"name": "header", "length": 0.5, "wrap": "loop",
        "tracks": [{"bone": "hips/spine", "times": [0, 0.5],
                    "rotations": [[0, 0, 0], [0, 90, 0]], "positions": [[0, 0, 0], [0, 0, 2]]}]})";
    std::string error;
    const auto clip = AnimationClip::FromJson(text, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "header");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->wrapMode(), WrapMode::Loop);
    ASSERT_EQ(clip->tracks().size(), 1u);

    anim->AddClip(clip);
    EXPECT_EQ(anim->State("header").wrapMode, WrapMode::Loop);
    anim->Play("header");
    Frames(15);  // a quarter second: halfway
    EXPECT_LT(OffYaw(spine->localRotation(), 45.0f), 0.01f);
    EXPECT_NEAR(spine->localPosition().z, 1.0f, 1e-4f);
}

TEST(AnimationClip, JsonWrapDefaultsToOnce) {
    const auto clip = AnimationClip::FromJson(
        R"({"name": "a", "length": 1, "tracks": [{"bone": "b", "times": [0], "rotations": [[0, 0, 0]]}]})");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->wrapMode(), WrapMode::Once);
}

TEST(AnimationClip, MalformedJsonIsReported) {
    const struct {
        const char* text;
        const char* fragment;
    } cases[] = {
        {R"({"name": "a", "length": 1, "tracks": [)", "not valid JSON"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"length": 1, "tracks": []})", "name"},
        {R"({"name": "a", "tracks": []})", "length"},
        {R"({"name": "a", "length": -1, "tracks": []})", "length"},
        {R"({"name": "a", "length": 1, "wrap": "pingpong", "tracks": []})", "wrap"},
        {R"({"name": "a", "length": 1})", "tracks"},
        {R"({"name": "a", "length": 1, "tracks": [{"times": [0], "rotations": [[0, 0, 0]]}]})", "bone"},
        {R"({"name": "a", "length": 1, "tracks": [{"bone": "b", "times": [0, 1], "rotations": [[0,0,0]]}]})",
         "2 times but 1 rotations"},
        {R"({"name": "a", "length": 1, "tracks": [{"bone": "b", "times": [0], "rotations": [[0, 0]]}]})",
         "[x, y, z]"},
        {R"({"name": "a", "length": 1, "tracks": [{"bone": "b", "times": [1, 0],
            "rotations": [[0, 0, 0], [0, 0, 0]]}]})",
         "ascending"},
        {R"({"name": "a", "length": 1, "tracks": [{"bone": "b", "times": [0], "rotations": [[0, 0, 0]],
            "positions": [[0, 0, 0], [1, 1, 1]]}]})",
         "positions"},
        {R"({"name": "a", "length": 1, "tracks": [{"bone": "b", "times": [], "rotations": []}]})", "no keys"},
        {R"({"name": "a", "length": 1, "tracks": [{"bone": "b", "times": ["0"], "rotations": [[0, 0, 0]]}]})",
         "times"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(AnimationClip::FromJson(c.text, &error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

TEST(AnimationClip, UnreadableFileIsReported) {
    std::string error;
    EXPECT_FALSE(AnimationClip::FromJsonFile("no/such/clip.json", &error));
    EXPECT_NE(error.find("no/such/clip.json"), std::string::npos) << error;
}

}  // namespace
