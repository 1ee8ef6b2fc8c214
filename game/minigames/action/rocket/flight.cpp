#include "game/minigames/action/rocket/flight.h"

#include <charconv>
#include <cmath>

namespace Rocket {

Burst EngineBurst(int thrust, float baseJumpForce, float currentJumpForce, glm::vec3 v) {
    switch (thrust) {
        case 3: return {1.1f * baseJumpForce, 0.05f, {v.x, v.y * 0.6f, v.z}};
        case 2: return {1.5f * baseJumpForce, 0.1f, {v.x, v.y * 0.3f, v.z}};
        case 1: return {2.0f * baseJumpForce, 0.75f, {v.x * 0.4f, 0.0f, v.z}};
        default: return {currentJumpForce, std::nullopt, v};
    }
}

glm::vec3 PushDirection(glm::vec3 rocket, glm::vec3 tapPoint, bool attract) {
    const glm::vec3 d = rocket - tapPoint;
    const float len = glm::length(d);
    if (!(len > 1e-6f)) return glm::vec3(0.0f);
    return (attract ? -d : d) / len;
}

glm::vec3 CapSpeed(glm::vec3 velocity, float maxVelocity) {
    const float speed = glm::length(velocity);
    if (speed < maxVelocity || !(speed > 0.0f)) return velocity;
    return velocity / speed * maxVelocity;
}

std::optional<int> BlockFor(float worldY) {
    if (!(worldY >= 0.0f) || worldY > 1e8f) return std::nullopt;
    const int n = static_cast<int>(worldY);  // toward zero
    return n - n % 10 + 10;
}

std::string HeightText(float metres) {
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, metres, std::chars_format::fixed, 2);
    if (r.ec != std::errc()) return "0.00m";
    *r.ptr++ = 'm';
    return std::string(buf, r.ptr);
}

}  // namespace Rocket
