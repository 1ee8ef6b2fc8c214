/*
 * Launches the ball toward the pointer and corrects its velocity each frame, leaving the movement
 * itself to the rigidbody. The rules are plain functions of vectors, which Ball feeds from its own
 * limits. Reaching the bottom zone destroys the ball, and the round's manager notices when none is
 * left.
 */
#include "game/minigames/puzzle/gamebreak/ball.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/time/random.h"

namespace GameBreak {

namespace {
// Zero counts as positive, so a perfectly flat ball is turned up the screen.
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
constexpr const char* kBottom = "Bottom";
}  // namespace

glm::vec3 ApplyBallRules(glm::vec3 velocity, const BallLimits& limits) {
    const float speed = glm::length(velocity);
    // Written as a negated test so that NaN is caught too; such a velocity has no usable direction
    // and is returned unchanged.
    if (!(speed > 0.0f) || !std::isfinite(speed)) return velocity;
    glm::vec3 d = velocity / speed;
    const float m = limits.MinimumVerticalMovement;
    // Too flat a course is tilted but keeps its signs: with a minimum of 0.1, direction (0.99, 0,
    // -0.05) becomes (0.9, 0, -0.1).
    if (d.z > -m && d.z < m) {
        d.z = m * SignOf(d.z);
        d.x = (1.0f - m) * SignOf(d.x);
        velocity = d * speed;
    }
    if (speed < limits.MinimumSpeed || speed > limits.MaximumSpeed)
        velocity = d * std::clamp(speed, limits.MinimumSpeed, limits.MaximumSpeed);
    return velocity;
}

// Tries the direction, then the fallback, then straight up the screen, so normalize never gets a
// near-zero vector.
glm::vec3 LaunchVelocity(glm::vec3 direction, glm::vec3 fallback, float speed) {
    if (!(glm::length(direction) > 1e-6f)) direction = fallback;
    if (!(glm::length(direction) > 1e-6f)) direction = {0.0f, 0.0f, 1.0f};
    glm::vec3 v = glm::normalize(direction) * speed;
    // A tap below the ball is mirrored, so the launch never heads down toward the bottom zone.
    v.z = std::fabs(v.z);
    return v;
}

bool PointerOnPlane(float height, glm::vec3& hit) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    const eng::Ray ray = camera->ScreenPointToRay(eng::Input::mousePosition());
    if (std::fabs(ray.direction.y) < 1e-6f) return false;
    // Solves origin.y + t * direction.y = height: from height 10 with direction.y -1, the plane at
    // 0 is met at t = 10. A negative t lies behind the ray's start and is refused.
    const float t = (height - ray.origin.y) / ray.direction.y;
    if (t < 0.0f) return false;
    hit = ray.GetPoint(t);
    return true;
}

void Ball::Launch() {
    const glm::vec3 fallback{eng::Random::Range(-1.0f, 1.0f), 0.0f, std::fabs(eng::Random::Range(0.0f, 1.0f))};
    const glm::vec3 at = transform()->position();
    glm::vec3 direction{0.0f};
    // Aiming at the ball's own height keeps the direction flat in the x–z plane.
    if (glm::vec3 hit; PointerOnPlane(at.y, hit)) direction = hit - at;
    if (auto* body = GetComponent<eng::Rigidbody>()) body->SetVelocity(LaunchVelocity(direction, fallback, MinimumSpeed));
    hasBeenLaunched = true;
}

void Ball::OnUpdate() {
    if (!hasBeenLaunched) return;
    auto* body = GetComponent<eng::Rigidbody>();
    if (!body) return;
    const glm::vec3 v = body->velocity();
    const glm::vec3 ruled = ApplyBallRules(v, {MinimumSpeed, MaximumSpeed, MinimumVerticalMovement});
    if (ruled != v) body->SetVelocity(ruled);
}

void Ball::OnTriggerEnter(eng::Collider* other) {
    if (other && other->gameObject() && other->gameObject()->name == kBottom) eng::Destroy(gameObject());
}

}  // namespace GameBreak
