#include "game/players/formation_table.hpp"

#include "game/players/formation_slots.hpp"

namespace touchline {

FormationTable MakeFormationTable() {
    FormationTable table{};
    for (int f = 0; f < kFormationCount; ++f) {
        for (int d = 0; d < kFormationSlots; ++d) {
            const formation_slots::Slot& slot = formation_slots::kTable[f][d];
            table[f][d] = Vec3(slot.x, kFormationHeight, slot.z);
        }
    }
    return table;
}

}  // namespace touchline
