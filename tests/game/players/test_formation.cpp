// Where the players line up: the formation table and the start-up placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/tags.hpp"
#include "game/frontend/menu.hpp"
#include "game/players/formation_table.hpp"
#include "tests/game/players/player_fixture.hpp"

namespace touchline::testing {
namespace {

// Each row's back / midfield / front counts, and the table's height, checked against the
// formation the menu tile shows.
TEST(FormationTable, EveryRowFieldsItsLinesAtThePitchHeight) {
    struct Lines {
        int back, mid, front;
    };
    const Lines expected[kFormationCount] = {{4, 4, 2}, {4, 4, 2}, {4, 4, 2}, {3, 5, 2},
                                             {4, 3, 3}, {4, 3, 3}, {4, 5, 1}, {4, 5, 1}};
    const FormationTable table = MakeFormationTable();
    for (int f = 0; f < kFormationCount; ++f) {
        Lines got{0, 0, 0};
        for (const Vec3& slot : table[f]) {
            EXPECT_FLOAT_EQ(slot.y, 0.25f) << "formation " << f;
            EXPECT_GE(slot.x, -24.0f);
            EXPECT_LE(slot.x, 24.0f);
            if (slot.z == -38.0f) {
                ++got.back;
            } else if (slot.z == 36.0f) {
                ++got.front;
            } else if (slot.z >= -12.0f && slot.z <= 20.0f) {
                ++got.mid;
            } else {
                ADD_FAILURE() << "formation " << f << " has a slot off every line at z " << slot.z;
            }
        }
        EXPECT_EQ(got.back, expected[f].back) << "formation " << f;
        EXPECT_EQ(got.mid, expected[f].mid) << "formation " << f;
        EXPECT_EQ(got.front, expected[f].front) << "formation " << f;
    }
}

TEST(FormationTable, NoTwoPlayersShareASlot) {
    const FormationTable table = MakeFormationTable();
    for (int f = 0; f < kFormationCount; ++f) {
        for (int a = 0; a < kFormationSlots; ++a) {
            for (int b = a + 1; b < kFormationSlots; ++b) {
                EXPECT_NE(table[f][a], table[f][b]) << "formation " << f << " digits " << a << " and " << b;
            }
        }
    }
}

struct PlacementCase {
    const char* label;
    int formation;
    const char* name;
    const char* tag;
    Vec3 scenePosition;
    Vec3 expected;
};

class FormationPlacement : public PlayerFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(FormationPlacement, StartsOnItsSlotAndMakesItHome) {
    const PlacementCase& c = GetParam();
    Menu::positon = c.formation;
    Player_Script& p = AddPlayer(c.name, c.tag, c.scenePosition);
    p.state = Player_State::SAQUE_BANDA;  // hold still once started
    Frames(1);

    EXPECT_EQ(Player_Script::choosemode, c.formation);
    const Vec3 at = p.transform().position();
    EXPECT_FLOAT_EQ(at.x, c.expected.x);
    EXPECT_FLOAT_EQ(at.y, c.expected.y);
    EXPECT_FLOAT_EQ(at.z, c.expected.z);
    EXPECT_EQ(p.initialPosition, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormationPlacement,
    ::testing::Values(
        PlacementCase{
            "DefaultMenuGivesFormationZero", 0, "Home4", tags::kHomePlayer, {5, 0.25f, 5}, {-24, 0.25f, 0}},
        PlacementCase{"DigitSevenInThreeFiveTwo", 3, "P7", tags::kHomePlayer, {5, 0.25f, 5}, {0, 0.25f, 9}},
        PlacementCase{"NoDigitKeepsScenePosition", 3, "Striker", tags::kHomePlayer, {3, 1, 4}, {3, 1, 4}},
        PlacementCase{"HighestOfTwoDigitsWins", 3, "P10", tags::kHomePlayer, {5, 0.25f, 5}, {0, 0.25f, -38}},
        PlacementCase{
            "SlotHeightReplacesSceneHeight", 5, "P6", tags::kHomePlayer, {5, 3, 5}, {-24, 0.25f, -12}},
        PlacementCase{"LastRowForwardSlot", 7, "P9", tags::kHomePlayer, {5, 0.25f, 5}, {0, 0.25f, 36}},
        PlacementCase{"ComputerPlayerNeverMoved", 3, "P7", tags::kAwayPlayer, {5, 0.4f, 30}, {5, 0.4f, 30}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace touchline::testing
