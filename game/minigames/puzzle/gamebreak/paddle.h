// The brick breaker paddle: follows the finger across the bottom of the
// playfield within ±freedom. The tap that starts the round does not move it.
#pragma once

#include "engine/core/component.h"

namespace GameBreak {

class Paddle : public eng::Component {
    PG_COMPONENT(Paddle, eng::Component)
public:
    static constexpr const char* kName = "Paddle";  // power-ups test it
    float freedom = 19.25f;
    bool isFirstTap = true;

    void OnUpdate() override;
};

}  // namespace GameBreak
