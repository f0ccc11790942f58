// The humanoid figure as built, and as each clip poses it: its size and paint, that every clip
// the game plays is there and drives the rig's bones, and that the clips show what the game
// expects at the moments it reads them (the pass struck as the ball leaves, the throw-in ball
// overhead while he aims, a dive flat out on the correct side).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/humanoid/clips.hpp"
#include "content/humanoid/rig.hpp"
#include "engine/resources/resources.hpp"
#include "tests/content/humanoid_fixture.hpp"

namespace content::humanoid::testing {
namespace {

using engine::Vec4;
using engine::WrapMode;
using enum Bone;

// Parameters print as their clip's name in failure messages, and name their tests after it.
template <class Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
const auto kByName = [](const auto& info) { return std::string(info.param.name); };

// ---- the figure as built ------------------------------------------------------------------

TEST_F(HumanoidTest, StandsAboutOnePointEightTallOnItsOwnersFeet) {
    const Pose pose = Capture();
    const auto [lowest, highest] = HeightRange();
    EXPECT_NEAR(lowest, 0.0f, 0.02f) << "the boots stand on the owner's origin";
    EXPECT_GT(highest, 1.75f);
    EXPECT_LT(highest, 1.9f);

    const Vec3 head = owner->transform().InverseTransformPoint(rig.head->transform().position());
    EXPECT_GT(head.y, 1.5f);
    EXPECT_LT(head.y, 1.8f);
    EXPECT_NEAR(head.x, 0.0f, 0.01f);

    // The hands hang at the ends of the arms, each on its own side.
    const Vec3 right = owner->transform().InverseTransformPoint(rig.rightHand->transform().position());
    const Vec3 left = owner->transform().InverseTransformPoint(rig.leftHand->transform().position());
    for (const Vec3& hand : {right, left}) {
        EXPECT_LT(hand.y, pose[UpperArmR].y - 0.4f);
        EXPECT_GT(hand.y, pose[ShinR].y + 0.2f);
    }
    EXPECT_GT(right.x, 0.15f);
    EXPECT_LT(left.x, -0.15f);
}

TEST_F(HumanoidTest, KitPaintsShirtShortsAndSocksAndTheLookPaintsTheRest) {
    engine::GameObject& other = AddOwner("keeper", {}, 0.0f);
    const RigLook look{.skin = {0.3f, 0.2f, 0.1f, 1.0f},
                       .hair = {0.9f, 0.8f, 0.1f, 1.0f},
                       .boots = {0.1f, 0.9f, 0.1f, 1.0f},
                       .gloves = {0.9f, 0.1f, 0.9f, 1.0f}};
    const Rig keeper = BuildRig(world, other, "keeper_kit", look);
    engine::Material kit("Materials/test", {1.0f, 0.0f, 0.0f, 1.0f});
    kit.secondary = {0.0f, 0.0f, 1.0f, 1.0f};
    kit.tertiary = {1.0f, 1.0f, 1.0f, 1.0f};

    std::vector<Vec4> painted;
    int shadows = 0;
    for (engine::MeshRenderer* part : Renderers(keeper)) {
        part->material = &kit;  // as the kit component does
        painted.push_back(part->EffectiveColor());
        if (part->castsBlobShadow) {
            ++shadows;
            EXPECT_EQ(part->channel, engine::MaterialChannel::Primary) << "the blob shadow is the shirt's";
        }
    }
    EXPECT_EQ(shadows, 1);
    const auto count = [&painted](const Vec4& c) { return std::count(painted.begin(), painted.end(), c); };
    EXPECT_GE(count(kit.color), 3) << "shirt and both sleeves";
    EXPECT_GE(count(kit.secondary), 3) << "shorts and both legs";
    EXPECT_EQ(count(kit.tertiary), 2) << "both socks";
    EXPECT_GE(count(look.skin), 3) << "face, neck, forearms";
    EXPECT_EQ(count(look.hair), 1);
    EXPECT_EQ(count(look.boots), 2);
    EXPECT_EQ(count(look.gloves), 2);
    EXPECT_EQ(count(kit.color) + count(kit.secondary) + count(kit.tertiary) + count(look.skin) +
                  count(look.hair) + count(look.boots) + count(look.gloves),
              static_cast<std::ptrdiff_t>(painted.size()))
        << "every part wears the kit or a colour of the look";
}

TEST_F(HumanoidTest, BareHandsTakeTheSkinOfTheLook) {
    const RigLook look{.skin = {0.4f, 0.25f, 0.15f, 1.0f}};
    const Rig bare = BuildRig(world, AddOwner("outfield", {}, 0.0f), "bare_kit", look);
    const auto* palm = bare.rightHand->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(palm, nullptr);
    EXPECT_EQ(palm->EffectiveColor(), look.skin);
}

TEST_F(HumanoidTest, EveryRigDrawsWithTheSameMeshes) {
    const Rig second = BuildRig(world, AddOwner("second", {}, 0.0f), "kit", RigLook{});
    std::set<const engine::Mesh*> first;
    for (const auto* r : Renderers(rig)) first.insert(r->mesh.get());
    for (const auto* r : Renderers(second)) EXPECT_TRUE(first.count(r->mesh.get())) << r->gameObject().name();
}

// The game aims a player's head at the ball with a look rotation times the body and head
// rotations it read at the start, then pins the head bone's world roll at -90 degrees; the face
// must come out upright and looking where it was aimed, for players facing up and down the pitch.
TEST_F(HumanoidTest, HeadStaysUprightWhenTheGameAimsIt) {
    for (const float yaw : {0.0f, 180.0f}) {
        engine::GameObject& player = AddOwner("aimed", {3.0f, 0.0f, 4.0f}, yaw);
        engine::Transform& head = BuildRig(world, player, "aimed_kit", RigLook{}).head->transform();
        const engine::Quat initialRotation = player.transform().rotation() * head.rotation();
        const engine::Transform& face = *head.Find("face");
        for (const Vec3 look : {Vec3(0.0f, 0.0f, 1.0f), Vec3(0.6f, -0.3f, 1.0f), Vec3(-1.0f, -0.5f, 0.4f)}) {
            SCOPED_TRACE(::testing::Message()
                         << "yaw " << yaw << ", look " << look.x << ", " << look.y << ", " << look.z);
            head.SetRotation(engine::LookRotation(look, engine::kUp) * initialRotation);
            const Vec3 euler = head.eulerAngles();
            head.SetEulerAngles(Vec3(euler.x, euler.y, -90.0f));
            EXPECT_LT(std::abs(face.right().y), 0.02f) << "no roll";
            EXPECT_GT(glm::dot(face.forward(), engine::Normalized(look)), 0.99f);
        }
    }
}

// ---- every clip the game plays ------------------------------------------------------------

struct ClipCase {
    const char* name;
    WrapMode wrap;
};

const ClipCase kEveryClip[] = {
    {"reposo", WrapMode::Loop},
    {"corriendo", WrapMode::Loop},
    {"correr_balon", WrapMode::Loop},
    {"arranque", WrapMode::Once},
    {"arranque_balon", WrapMode::Once},
    {"pase", WrapMode::Once},
    {"tiro", WrapMode::Once},
    {"cambio_sentido", WrapMode::Once},
    {"entrada", WrapMode::Once},
    {"retroceder_bucle", WrapMode::Once},
    {"saque_banda", WrapMode::Once},
    {"pasos_atras", WrapMode::Once},
    {"saque_esquina", WrapMode::Once},
    {"portero_guardia_reposo", WrapMode::Loop},
    {"portero_parada_frontal_rasa", WrapMode::Once},
    {"portero_levanta_balon", WrapMode::Once},
    {"portero_saque_mano_alto", WrapMode::Once},
    {"portero_despeje_lateral_izquierdo_alto", WrapMode::Once},
    {"portero_despeje_lateral_derecho_alto", WrapMode::Once},
    {"portero_despeje_lateral_izquierdo_raso", WrapMode::Once},
    {"portero_despeje_lateral_derecho_raso", WrapMode::Once},
};

class EveryClip : public HumanoidTest, public ::testing::WithParamInterface<ClipCase> {
protected:
    const engine::AnimationClip& Clip() {
        const engine::AnimationClip* clip = (*anim)[GetParam().name].clip();
        if (clip == nullptr) throw std::runtime_error(std::string("no clip ") + GetParam().name);
        return *clip;
    }
};

TEST_P(EveryClip, IsThereWithItsWrapMode) {
    ASSERT_TRUE(anim->HasClip(GetParam().name));
    EXPECT_EQ(Clip().wrapMode(), GetParam().wrap);
    EXPECT_GT(Clip().length(), 0.2f);
}

TEST_P(EveryClip, DrivesOnlyBonesOfTheRig) {
    ASSERT_TRUE(anim->Play(GetParam().name));
    world.Frame(kDt);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    for (const auto& track : Clip().tracks()) {
        EXPECT_EQ(track.bone.rfind(std::string(kRigName) + "/", 0), 0u) << track.bone;
    }
}

// A knee folds only backwards and an elbow only forwards, and no joint turns past 170 degrees;
// the hips alone may turn right round (the turn on the spot), as long as they do not tip over.
TEST_P(EveryClip, KeepsEveryJointWithinReach) {
    const auto endsWith = [](const std::string& s, std::string_view tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (const auto& track : Clip().tracks()) {
        for (std::size_t k = 0; k < track.rotations.size(); ++k) {
            SCOPED_TRACE(track.bone + " key " + std::to_string(k));
            const engine::Quat& q = track.rotations[k];
            const Vec3 limb = q * Vec3(0.0f, -1.0f, 0.0f);  // where a hanging limb points
            if (endsWith(track.bone, "/hips")) {
                EXPECT_LE(engine::Angle(q * engine::kUp, engine::kUp), 170.0f);
                continue;
            }
            EXPECT_LE(engine::Angle(q, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f)), 170.0f);
            if (endsWith(track.bone, "shin_l") || endsWith(track.bone, "shin_r")) {
                EXPECT_LE(limb.z, 0.05f) << "knee bent the wrong way";
            }
            if (endsWith(track.bone, "forearm_l") || endsWith(track.bone, "forearm_r")) {
                EXPECT_GE(limb.z, -0.05f) << "elbow bent the wrong way";
            }
        }
    }
}

// Toes may dig into the grass a little, as they do on a real pitch, but no more.
TEST_P(EveryClip, StaysAboveTheGrass) {
    for (int i = 0; i <= 40; ++i) {
        PoseAt(GetParam().name, i / 40.0f);
        EXPECT_GT(HeightRange().first, -0.05f) << "at " << i / 40.0f;
    }
}

INSTANTIATE_TEST_SUITE_P(Clips, EveryClip, ::testing::ValuesIn(kEveryClip), kByName);

// Each Once clip the game waits on must end by itself at the speed the game plays it, or the
// player would be stuck in that state.
struct WaitedClip {
    const char* name;
    float speed;
};

class WaitedOnClip : public HumanoidTest, public ::testing::WithParamInterface<WaitedClip> {};

TEST_P(WaitedOnClip, StopsByItselfAtTheGamesSpeed) {
    const char* name = GetParam().name;
    ASSERT_TRUE(anim->Play(name));
    (*anim)[name].speed = GetParam().speed;
    const int frames = static_cast<int>(std::ceil((*anim)[name].length() / GetParam().speed / kDt));
    for (int i = 0; i < frames - 2; ++i) world.Frame(kDt);
    EXPECT_TRUE(anim->IsPlaying(name)) << "ended early";
    for (int i = 0; i < 4; ++i) world.Frame(kDt);
    EXPECT_FALSE(anim->IsPlaying(name));
}

INSTANTIATE_TEST_SUITE_P(Clips, WaitedOnClip,
                         ::testing::Values(WaitedClip{"pase", 1.8f}, WaitedClip{"tiro", 1.0f},
                                           WaitedClip{"retroceder_bucle", 1.5f}, WaitedClip{"entrada", 1.2f},
                                           WaitedClip{"cambio_sentido", 1.3f}),
                         kByName);

// ---- what the clips show ------------------------------------------------------------------

TEST_F(HumanoidTest, StandingClipsKeepTheBootsOnTheGrass) {
    for (const char* clip : {"reposo", "portero_guardia_reposo"}) {
        for (int i = 0; i <= 16; ++i) {
            PoseAt(clip, i / 16.0f);
            const float lowest = HeightRange().first;
            EXPECT_NEAR(lowest, 0.0f, 0.03f) << clip << " at " << i / 16.0f;
        }
    }
}

// A loop's end meets its start, and a clip that hands over to another ends in its first pose, so
// the figure does not jump between them.
struct HandOver {
    const char* from;
    const char* to;
};

void PrintTo(const HandOver& h, std::ostream* os) { *os << h.from << " to " << h.to; }

class Seam : public HumanoidTest, public ::testing::WithParamInterface<HandOver> {};

TEST_P(Seam, PosesMeet) {
    const Pose end = PoseAt(GetParam().from, 1.0f - 1e-4f);
    const Pose start = PoseAt(GetParam().to, 0.0f);
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        EXPECT_LT(engine::Distance(end.at[i], start.at[i]), 0.02f) << PathOf(static_cast<Bone>(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Clips, Seam,
                         ::testing::Values(HandOver{"reposo", "reposo"}, HandOver{"corriendo", "corriendo"},
                                           HandOver{"correr_balon", "correr_balon"},
                                           HandOver{"portero_guardia_reposo", "portero_guardia_reposo"},
                                           HandOver{"arranque", "corriendo"},
                                           HandOver{"arranque_balon", "correr_balon"},
                                           HandOver{"pasos_atras", "saque_esquina"},
                                           HandOver{"portero_parada_frontal_rasa", "portero_levanta_balon"},
                                           HandOver{"portero_levanta_balon", "portero_saque_mano_alto"}),
                         [](const auto& info) {
                             return std::string(info.param.from) + "_to_" + info.param.to;
                         });

// Walking and running: the feet take turns in front, the arms swing against the legs.
struct GaitCase {
    const char* name;
    float stride;  // how far each foot gets ahead of the other at least, metres
};

class Gait : public HumanoidTest, public ::testing::WithParamInterface<GaitCase> {};

TEST_P(Gait, FeetTakeTurnsInFrontWithTheArmsSwingingAgainstThem) {
    const std::vector<Pose> poses = Sweep(GetParam().name);
    const auto feet = [](const Pose& p) { return p[FootL].z - p[FootR].z; };
    const auto byFeet = [&](const Pose& a, const Pose& b) { return feet(a) < feet(b); };
    const Pose& leftAhead = *std::max_element(poses.begin(), poses.end(), byFeet);
    const Pose& rightAhead = *std::min_element(poses.begin(), poses.end(), byFeet);
    EXPECT_GT(feet(leftAhead), GetParam().stride);
    EXPECT_LT(feet(rightAhead), -GetParam().stride);
    EXPECT_LT(leftAhead[HandL].z, leftAhead[HandR].z) << "left foot ahead, left hand back";
    EXPECT_GT(rightAhead[HandL].z, rightAhead[HandR].z) << "right foot ahead, left hand forward";
}

INSTANTIATE_TEST_SUITE_P(Clips, Gait,
                         ::testing::Values(GaitCase{"corriendo", 0.6f}, GaitCase{"correr_balon", 0.4f},
                                           GaitCase{"retroceder_bucle", 0.3f}, GaitCase{"pasos_atras", 0.2f}),
                         kByName);

TEST_F(HumanoidTest, RunBobsAndLeansIntoIt) {
    float low = 10.0f, high = -10.0f;
    for (const Pose& p : Sweep("corriendo")) {
        low = std::min(low, p[Hips].y);
        high = std::max(high, p[Hips].y);
        EXPECT_GT(p.Up(Chest).z, 0.1f) << "leaning forward";
    }
    EXPECT_GT(high - low, 0.05f);
}

// The game lets the ball go at a fixed normalised time of each kick: the kicking (right) foot has
// been drawn back before then and comes through, in front of the standing foot, moving fast.
struct KickCase {
    const char* name;
    float release;
};

class Kick : public HumanoidTest, public ::testing::WithParamInterface<KickCase> {};

TEST_P(Kick, StrikesTheBallAsTheGameReleasesIt) {
    const float length = (*anim)[GetParam().name].length();
    const float release = GetParam().release + 0.01f;  // the first frame past the release time
    constexpr float kBefore = 0.03f;
    const float before = PoseAt(GetParam().name, release - kBefore)[FootR].z;
    const Pose at = PoseAt(GetParam().name, release);
    EXPECT_GT(at[FootR].z, at[FootL].z);
    EXPECT_GT((at[FootR].z - before) / (kBefore * length), 2.0f) << "metres a second forward";

    float furthestBack = 10.0f;
    for (float t = std::max(0.0f, release - 0.3f); t < release; t += 0.02f) {
        const Pose p = PoseAt(GetParam().name, t);
        furthestBack = std::min(furthestBack, p[FootR].z - p[FootL].z);
    }
    EXPECT_LT(furthestBack, -0.25f) << "the leg drawn back first";
}

INSTANTIATE_TEST_SUITE_P(Clips, Kick,
                         ::testing::Values(KickCase{"pase", 0.3f}, KickCase{"tiro", 0.2f},
                                           KickCase{"saque_esquina", 0.5f}),
                         kByName);

TEST_F(HumanoidTest, TurnOnTheSpotEndsFacingBack) {
    const Pose end = PoseAt("cambio_sentido", 1.0f);
    const Vec3 hipsForward =
        owner->transform().InverseTransformDirection(BoneOf(rig, Hips).rotation() * engine::kForward);
    EXPECT_LT(hipsForward.z, -0.95f);
    EXPECT_GT(end.Up(Chest).y, 0.9f) << "still upright";
}

TEST_F(HumanoidTest, SlidingTackleDropsLowLeaningBackWithALegOut) {
    const std::vector<Pose> poses = Sweep("entrada");
    const Pose& lowest = *std::min_element(
        poses.begin(), poses.end(), [](const Pose& a, const Pose& b) { return a[Hips].y < b[Hips].y; });
    EXPECT_LT(lowest[Hips].y, 0.5f);
    EXPECT_LT(lowest.Up(Chest).z, -0.3f) << "leaning back";
    EXPECT_GT(lowest[FootR].z - lowest[Hips].z, 0.6f) << "the tackling leg stretched out ahead";
}

TEST_F(HumanoidTest, ThrowInHoldsTheBallOverheadThenTakesItBackAndThrowsIt) {
    // The aiming pose: the game holds the clip at 0.1 s.
    const float aim = 0.1f / (*anim)["saque_banda"].length();
    const Pose held = PoseAt("saque_banda", aim);
    EXPECT_GT(held[HandR].y, held[Head].y + 0.15f);
    EXPECT_GT(held[HandL].y, held[Head].y + 0.15f);
    EXPECT_LT(engine::Distance(held[HandR], held[HandL]), 0.35f) << "both hands on the ball";

    float furthestBack = 10.0f;
    for (float t = aim; t < 0.5f; t += 0.02f) {
        const Pose p = PoseAt("saque_banda", t);
        furthestBack = std::min(furthestBack, p[HandR].z - p[Head].z);
    }
    EXPECT_LT(furthestBack, -0.1f) << "the ball taken back behind the head";

    const Pose release = PoseAt("saque_banda", 0.5f);
    EXPECT_GT(release[HandR].y, release[Head].y);
    EXPECT_GT(release[HandR].z, release[Head].z) << "thrown over the top, forward";
}

TEST_F(HumanoidTest, KeeperGathersLowStandsWithTheBallAtHisChestAndThrowsOverarm) {
    float lowestHand = 10.0f;
    for (const Pose& p : Sweep("portero_parada_frontal_rasa", 20))
        lowestHand = std::min(lowestHand, p[HandR].y);
    EXPECT_LT(lowestHand, 0.35f) << "the hands down to a ball on the grass";

    const Pose up = PoseAt("portero_levanta_balon", 1.0f);
    EXPECT_GT(up[HandR].y, 0.9f);
    EXPECT_LT(up[HandR].y, 1.45f);
    EXPECT_GT(up[HandR].z, up[Chest].z + 0.15f) << "in front of the chest";
    EXPECT_LT(engine::Distance(up[HandR], up[HandL]), 0.35f);
    EXPECT_GT(up[Hips].y, 0.85f) << "standing";

    const Pose release = PoseAt("portero_saque_mano_alto", 0.65f);
    EXPECT_GT(release[HandR].y, release[UpperArmR].y + 0.15f) << "overarm";
    EXPECT_GT(release[HandR].z, release[Chest].z);
}

// A dive lays the whole body on its side, head and arms towards the dive, high ones up in the
// air first and low ones along the grass.
struct DiveCase {
    const char* name;
    float side;  // -1 for his left (-x), +1 for his right
    bool high;
};

class Dive : public HumanoidTest, public ::testing::WithParamInterface<DiveCase> {};

TEST_P(Dive, LaysTheBodyOnItsSideTowardsTheBall) {
    const DiveCase& dive = GetParam();
    const std::vector<Pose> poses = Sweep(dive.name, 40);
    for (const float t : {0.5f, 1.0f}) {
        const Pose& p = poses[static_cast<std::size_t>(t * 40)];
        SCOPED_TRACE(t);
        EXPECT_GT(p.Up(Chest).x * dive.side, 0.9f) << "lying sideways, head to the dive's side";
    }
    float highestHips = 0.0f, furthestHand = 0.0f;
    for (const Pose& p : poses) {
        highestHips = std::max(highestHips, p[Hips].y);
        const Bone leading = dive.side < 0.0f ? HandL : HandR;
        furthestHand = std::max(furthestHand, p[leading].x * dive.side);
    }
    EXPECT_GT(furthestHand, 0.9f) << "arms stretched out towards the ball";
    EXPECT_LT(poses.back()[Hips].y, 0.4f) << "down on the grass at the end";
    if (dive.high) {
        EXPECT_GT(highestHips, 1.2f) << "up into the air";
    } else {
        EXPECT_LT(highestHips, 1.0f) << "never rising";
        EXPECT_LT(poses[20][Chest].y, 0.5f) << "along the grass";
    }
}

INSTANTIATE_TEST_SUITE_P(Clips, Dive,
                         ::testing::Values(DiveCase{"portero_despeje_lateral_izquierdo_alto", -1.0f, true},
                                           DiveCase{"portero_despeje_lateral_derecho_alto", 1.0f, true},
                                           DiveCase{"portero_despeje_lateral_izquierdo_raso", -1.0f, false},
                                           DiveCase{"portero_despeje_lateral_derecho_raso", 1.0f, false}),
                         kByName);

}  // namespace
}  // namespace content::humanoid::testing
