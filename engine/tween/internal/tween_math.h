// Rotation helpers of the tween builders, in the engine's conventions
// (Euler angles applied Z, then X, then Y; forward is +Z).
#pragma once

#include <cmath>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/log/log.h"
#include "engine/tween/internal/tween_core.h"

namespace eng::tween_internal {

inline glm::quat EulerToQuat(const glm::vec3& deg) {
    const glm::vec3 r = glm::radians(deg);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

inline glm::vec3 QuatToEuler(const glm::quat& q) {
    float x = 0, y = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    return glm::degrees(glm::vec3(x, y, z));
}

// The rotation that faces dir; fallback when dir is (nearly) zero.
inline glm::quat LookRotation(const glm::vec3& dir, const glm::vec3& worldUp, const glm::quat& fallback) {
    if (glm::length(dir) < 1e-6f) return fallback;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 up = glm::length(worldUp) > 1e-6f ? glm::normalize(worldUp) : glm::vec3(0, 1, 0);
    if (std::abs(glm::dot(f, up)) > 0.9999f) up = glm::vec3(0, 0, 1);
    const glm::vec3 right = glm::normalize(glm::cross(up, f));
    return glm::quat_cast(glm::mat3(right, glm::cross(f, right), f));
}

inline glm::vec3 Round(const glm::vec3& v) { return glm::vec3(std::round(v.x), std::round(v.y), std::round(v.z)); }

// Registers a built tween, or logs when no engine runs.
inline Tween Start(std::unique_ptr<Core> core, const char* what) {
    TweenSystem* s = TweenSystem::Get();
    if (!s) {
        Log::Warning(std::string("tween ") + what + ": no engine is running");
        return {};
    }
    return s->Add(std::move(core));
}

}  // namespace eng::tween_internal
