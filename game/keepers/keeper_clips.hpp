#pragma once
// The names of the clips the keeper plays, for his own behaviour and the dive triggers.
namespace touchline::keeper_clips {

inline constexpr const char* kGuard = "portero_guardia_reposo";
inline constexpr const char* kRun = "corriendo";
inline constexpr const char* kSave = "portero_parada_frontal_rasa";
inline constexpr const char* kLift = "portero_levanta_balon";
inline constexpr const char* kThrow = "portero_saque_mano_alto";
inline constexpr const char* kDiveLeftHigh = "portero_despeje_lateral_izquierdo_alto";
inline constexpr const char* kDiveRightHigh = "portero_despeje_lateral_derecho_alto";
inline constexpr const char* kDiveLeftLow = "portero_despeje_lateral_izquierdo_raso";
inline constexpr const char* kDiveRightLow = "portero_despeje_lateral_derecho_raso";

}  // namespace touchline::keeper_clips
