#pragma once
// The home team's eight formations: for each formation row and shirt digit 0 to 9, the slot on
// the pitch. The back line stands at z = -38, midfield between z = -12 and 20, the forwards at
// z = 36; the team attacks +z.
#include <array>

#include "game/common/pitch.hpp"
#include "game/common/types.hpp"
#include "game/players/formation_slots.hpp"

namespace touchline {

inline constexpr int kFormationCount = formation_slots::kFormations;
inline constexpr int kFormationSlots = formation_slots::kSlots;
inline constexpr float kFormationHeight = pitch::kPitchHeight;  // every slot stands on the grass

using FormationTable = std::array<std::array<Vec3, kFormationSlots>, kFormationCount>;

// The table, one row per formation in the order of the menu's formation tiles.
FormationTable MakeFormationTable();

}  // namespace touchline
