#pragma once
// Keeps its object alive across scene loads, so the host always finds it.
#include <string>

#include "engine/core/component.hpp"

namespace touchline {

class Communicator : public engine::Component {
public:
    // The process-wide values, at their start values.
    struct Statics {
        std::string nameCPU;     // data only, never read
        std::string namePlayer;  // data only, never read
    };
    static void ResetStatics() { statics_ = Statics{}; }

private:
    static Statics statics_;

public:
    static inline std::string& nameCPU = statics_.nameCPU;
    static inline std::string& namePlayer = statics_.namePlayer;

    void Awake() override;
};
// Defined after the class, where the start values in Statics are complete.
inline Communicator::Statics Communicator::statics_;

}  // namespace touchline
