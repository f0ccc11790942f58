#include "game/players/formation_table.hpp"

namespace touchline {

namespace {

struct Slot {
    float x;
    float z;
};

// (x, z) of each slot; the comment gives back / midfield / front.
constexpr Slot kSlots[kFormationCount][kFormationSlots] = {
    // 4 / 4 / 2
    {{-24, -38}, {-17, -38}, {17, -38}, {24, -38}, {-24, 0}, {-9, 0}, {9, 0}, {24, 0}, {-12, 36}, {12, 36}},
    // 4 / 4 / 2, diamond
    {{-24, -38}, {-17, -38}, {17, -38}, {24, -38}, {-9, 0}, {9, 0}, {0, -9}, {0, 9}, {-12, 36}, {12, 36}},
    // 4 / 4 / 2, wide
    {{-24, -38}, {-17, -38}, {17, -38}, {24, -38}, {-9, 0}, {9, 0}, {-24, 12}, {24, 12}, {-12, 36}, {12, 36}},
    // 3 / 5 / 2
    {{-20, -38}, {0, -38}, {20, -38}, {-9, 0}, {9, 0}, {-24, 12}, {24, 12}, {0, 9}, {-12, 36}, {12, 36}},
    // 4 / 3 / 3, the wide midfielder on the -x side only
    {{-24, -38}, {-17, -38}, {17, -38}, {24, -38}, {-9, 0}, {9, 0}, {-24, 12}, {-12, 36}, {12, 36}, {0, 36}},
    // 4 / 3 / 3, the wide midfielder dropped back
    {{-24, -38}, {-17, -38}, {17, -38}, {24, -38}, {-9, 0}, {9, 0}, {-24, -12}, {-12, 36}, {12, 36}, {0, 36}},
    // 4 / 5 / 1
    {{-24, -38}, {-17, -38}, {17, -38}, {24, -38}, {-9, -9}, {9, -9}, {-24, 4}, {0, 9}, {24, 4}, {0, 36}},
    // 4 / 5 / 1, wide
    {{-24, -38}, {-17, -38}, {17, -38}, {24, -38}, {-9, 0}, {9, 0}, {0, 9}, {-17, 20}, {17, 20}, {0, 36}},
};

}  // namespace

FormationTable MakeFormationTable() {
    FormationTable table{};
    for (int f = 0; f < kFormationCount; ++f) {
        for (int d = 0; d < kFormationSlots; ++d) {
            table[f][d] = Vec3(kSlots[f][d].x, kFormationHeight, kSlots[f][d].z);
        }
    }
    return table;
}

}  // namespace touchline
