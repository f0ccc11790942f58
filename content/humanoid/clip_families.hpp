#pragma once
// The clip tables by family; each family lives in a file of its own.
#include <span>

#include "content/humanoid/clip_table.hpp"

namespace content::humanoid {

using Tables = std::span<const ClipTable* const>;

// Standing and running: "reposo", "corriendo", "correr_balon", "arranque", "arranque_balon",
// "retroceder_bucle".
Tables LocomotionTables();
// On the ball: "pase", "tiro", "cambio_sentido", "entrada".
Tables BallTables();
// Restarts: "saque_banda", "pasos_atras", "saque_esquina".
Tables SetPieceTables();
// The keeper's hands: "portero_guardia_reposo", "portero_parada_frontal_rasa",
// "portero_levanta_balon", "portero_saque_mano_alto".
Tables KeeperTables();

// A dive to the keeper's left, and the name of its mirror image: the same dive to his right.
struct DiveTable {
    const ClipTable* left;
    const char* rightName;
};
// High and low: "portero_despeje_lateral_izquierdo_alto" / "..._derecho_alto", and "..._raso".
std::span<const DiveTable> DiveTables();

}  // namespace content::humanoid
