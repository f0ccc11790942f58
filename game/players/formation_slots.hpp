#pragma once
// The home team's eight formations as plain numbers: for each formation row and shirt digit 0 to
// 9, the slot's x (across) and z (along the pitch, the team attacks +z). The formation table is
// built from these, and the asset generator draws the formation tiles from them, so the tiles
// always show the shapes the players take. No dependencies, for the generator's sake.
namespace touchline::formation_slots {

inline constexpr int kFormations = 8;
inline constexpr int kSlots = 10;

struct Slot {
    float x;
    float z;
};

// (x, z) of each slot; the comment gives back / midfield / front.
inline constexpr Slot kTable[kFormations][kSlots] = {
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

}  // namespace touchline::formation_slots
