// Makes the stars effect at the object (a child of it, in front at a fixed z).
#pragma once

#include <string>

#include "engine/core/component.h"

namespace GameDrawLine {

class StarsEffect : public eng::Component {
    PG_COMPONENT(StarsEffect, eng::Component)
public:
    float starEffectZPosition = -5.0f;
    std::string effectTemplate;

    void CreateStarsEffect();
};

}  // namespace GameDrawLine
