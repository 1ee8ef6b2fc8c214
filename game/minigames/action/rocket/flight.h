// The rocket's flight rules as plain values: what one engine burst does to
// the body at each engine level, where it pushes, and the height text.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace Rocket {

inline constexpr float kUnitsPerMetre = 5.0f;
inline constexpr float kGasPerTap = 5.0f;

// The body before a burst and what the burst makes of it.
struct Burst {
    float jumpForce = 0.0f;       // the force of one burst at this level
    std::optional<float> drag;    // set on the body, when the level sets one
    glm::vec3 velocity{0.0f};     // written back before the push
};

// Engine level 0-3 (0: none bought): levels 1-3 change the force, the drag
// and the speed the rocket keeps; 0 (or any other number) changes nothing.
Burst EngineBurst(int thrust, float baseJumpForce, float currentJumpForce, glm::vec3 velocity);

// The unit push away from the tapped point (towards it when `attract`); zero
// when the tap is on the rocket's own position, so no force and no NaN.
glm::vec3 PushDirection(glm::vec3 rocket, glm::vec3 tapPoint, bool attract);

// The velocity capped to `maxVelocity` (at or above the cap: along its
// direction at the cap).
glm::vec3 CapSpeed(glm::vec3 velocity, float maxVelocity);

// The shaft block that should be built by now for a rocket at world y: the
// block index that the next multiple of 10 above the whole height names.
// None below 0.
std::optional<int> BlockFor(float worldY);

// Metres with two decimals and "m": 12.345 → "12.35m", 0 → "0.00m".
std::string HeightText(float metres);

}  // namespace Rocket
