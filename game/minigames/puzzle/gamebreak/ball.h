// A brick breaker ball: launched up the screen toward the tap, kept out of
// too flat a course and within its speed range every frame, and gone when it
// reaches the trigger zone "Bottom". It moves on the 3D physics in the x–z
// plane (x across the screen, z up it).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace GameBreak {

struct BallLimits {
    float MinimumSpeed = 25.0f;
    float MaximumSpeed = 30.0f;
    float MinimumVerticalMovement = 0.1f;
};

// The velocity after the direction and speed rules. A ball at rest stays at
// rest: it has no direction to keep.
glm::vec3 ApplyBallRules(glm::vec3 velocity, const BallLimits& limits);

// The launch velocity along `direction`, z made positive; a zero direction
// (a tap on the ball's own centre) keeps `fallback`.
glm::vec3 LaunchVelocity(glm::vec3 direction, glm::vec3 fallback, float speed);

class Ball : public eng::Component {
    PG_COMPONENT(Ball, eng::Component)
public:
    float MinimumSpeed = 25.0f;
    float MaximumSpeed = 30.0f;
    float MinimumVerticalMovement = 0.1f;
    bool hasBeenLaunched = false;

    // Sends the ball toward the pointer's point on its plane, else in a random
    // upward direction, at MinimumSpeed.
    void Launch();

    void OnUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;
};

// Where a ray from the main camera through the pointer meets the horizontal
// plane at `height`; false without a camera or when the ray runs parallel.
bool PointerOnPlane(float height, glm::vec3& hit);

}  // namespace GameBreak
