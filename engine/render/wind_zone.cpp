/*
 * Enabled zones keep themselves in one shared list, and the wind at a point is the sum of what
 * each listed zone gives there.
 */
#include "engine/render/wind_zone.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/system.h"

namespace eng {

namespace {
std::vector<WindZone*>& Zones() {
    static std::vector<WindZone*> zones;
    return zones;
}
const bool g_zonesReset = RegisterRunStaticReset([] { Zones().clear(); });
}  // namespace

glm::vec3 WindZone::AccelerationAt(const glm::vec3& point) const {
    const Transform* t = transform();
    if (mode == WindZoneMode::Directional) return t->forward() * windMain;
    const glm::vec3 away = point - t->position();
    const float d = glm::length(away);
    // The centre has no outward direction, so a point within 1e-5 of it gets zero rather than a
    // division by almost nothing.
    if (!(radius > 0.0f) || d >= radius || d < 1e-5f) return glm::vec3(0.0f);
    // With radius 20 and windMain 4, a point 5 units out gets 4 * (1 - 5 / 20) = 3.
    return away / d * (windMain * (1.0f - d / radius));
}

glm::vec3 WindZone::Total(const glm::vec3& point) {
    glm::vec3 sum(0.0f);
    for (const WindZone* z : Zones()) sum += z->AccelerationAt(point);
    return sum;
}

bool WindZone::Any() { return !Zones().empty(); }

void WindZone::OnEnable() {
    if (std::find(Zones().begin(), Zones().end(), this) == Zones().end()) Zones().push_back(this);
}

void WindZone::OnDisable() { std::erase(Zones(), this); }

}  // namespace eng
