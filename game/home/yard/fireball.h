// The dragon's fireball: whatever body it meets (but the ignore-raycast
// layer) is blown away from it, then it bursts into its explosion effect.
#pragma once

#include <string>

#include "engine/core/component.h"

class Fireball : public eng::Component {
    PG_COMPONENT(Fireball, eng::Component)
public:
    float Force = 10;
    float Radius = 10;
    std::string explotion;  // template path of the explosion effect

    static constexpr int kIgnoredLayer = 2;
    static constexpr float kScale = 100;
    static constexpr float kEffectTime = 2;

    void OnTriggerEnter(eng::Collider* other) override;
};
