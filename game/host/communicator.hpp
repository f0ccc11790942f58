#pragma once
// Keeps its object alive across scene loads, so the host always finds it.
#include <string>

#include "engine/core/component.hpp"

namespace touchline {

class Communicator : public engine::Component {
public:
    static inline std::string nameCPU;     // not used
    static inline std::string namePlayer;  // not used

    void Awake() override;
};

}  // namespace touchline
