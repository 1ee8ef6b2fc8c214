// WindZone: wind that pushes the particles of systems that feel it
// (ParticleSystem::windInfluence). Directional wind blows along the zone's
// forward axis everywhere; spherical wind blows out from the zone's
// position, strongest at the centre and fading to nothing at its radius.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

enum class WindZoneMode { Directional, Spherical };

class WindZone : public Component {
    PG_COMPONENT(WindZone, Component)
public:
    WindZone() { state().ticks = false; }

    WindZoneMode mode = WindZoneMode::Directional;
    float radius = 20.0f;   // spherical zones only
    float windMain = 1.0f;  // acceleration at full strength, metres per second squared

    // This zone's push on a particle at a world point.
    glm::vec3 AccelerationAt(const glm::vec3& point) const;
    // The push of every enabled zone at a world point.
    static glm::vec3 Total(const glm::vec3& point);
    static bool Any();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
