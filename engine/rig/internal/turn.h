// Rotation helpers shared by the rig's solvers.
#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng::rig_internal {

inline bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

// The shortest turn taking direction `from` onto `to` (identity for a zero vector).
inline glm::quat TurnBetween(glm::vec3 from, glm::vec3 to) {
    const float lf = glm::length(from), lt = glm::length(to);
    if (lf < 1e-6f || lt < 1e-6f) return glm::quat(1, 0, 0, 0);
    from /= lf;
    to /= lt;
    const float d = glm::clamp(glm::dot(from, to), -1.0f, 1.0f);
    if (d > 1.0f - 1e-7f) return glm::quat(1, 0, 0, 0);
    glm::vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) {  // opposite: any axis across `from`
        axis = glm::cross(from, glm::vec3(0, 1, 0));
        if (glm::length(axis) < 1e-6f) axis = glm::cross(from, glm::vec3(1, 0, 0));
    }
    return glm::angleAxis(std::acos(d), glm::normalize(axis));
}

}  // namespace eng::rig_internal
