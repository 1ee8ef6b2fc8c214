/*
 * Walks an agent in a straight line over the ground plane, one step per update, with a downward
 * ray deciding whether the next spot has ground. SetDestination stores the target at ground height
 * and sets hasPath_; OnUpdate then steps toward it until stoppingDistance, and ResetPath, Warp or
 * missing ground drop the path. velocity_ is zeroed at the start of each update, so it reads zero
 * after one that takes no step.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/physics3d/physics.h"
#include "engine/time/time.h"

namespace eng {

namespace {
glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }
}  // namespace

bool NavMeshAgent::GroundAt(const glm::vec3& p, float& groundY) const {
    if (walkableLayers == 0) {
        groundY = p.y;
        return true;
    }
    RaycastHit hit;
    // The ray starts groundProbe above p and is twice that long: with 5 and p.y = 2 it covers y 7
    // down to -3.
    glm::vec3 from = p + glm::vec3(0, groundProbe, 0);
    if (!Physics::Raycast(from, glm::vec3(0, -1, 0), hit, groundProbe * 2, walkableLayers)) return false;
    groundY = hit.point.y;
    return true;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    float y = target.y;
    if (!GroundAt(target, y)) return false;
    destination_ = glm::vec3(target.x, y, target.z);
    hasPath_ = true;
    return true;
}

bool NavMeshAgent::isOnNavMesh() const {
    float y = 0;
    return isActiveAndEnabled() && GroundAt(transform()->position(), y);
}

glm::vec3 NavMeshAgent::facing() const {
    glm::quat back = glm::angleAxis(glm::radians(-facingYaw), glm::vec3(0, 1, 0));
    return transform()->rotation() * (back * glm::vec3(0, 0, 1));
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0;
    return glm::length(Flat(destination_) - Flat(transform()->position()));
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = glm::vec3(0);
}

void NavMeshAgent::Warp(const glm::vec3& position) {
    transform()->SetPosition(position);
    ResetPath();
}

void NavMeshAgent::OnDisable() { velocity_ = glm::vec3(0); }

void NavMeshAgent::OnUpdate() {
    velocity_ = glm::vec3(0);
    float dt = Time::deltaTime();
    if (!hasPath_ || isStopped || dt <= 0) return;
    Transform* t = transform();
    glm::vec3 pos = t->position();
    glm::vec2 to = Flat(destination_) - Flat(pos);
    float dist = glm::length(to);
    if (dist <= stoppingDistance || dist <= 1e-5f) return;
    glm::vec2 dir = to / dist;
    // The min keeps the last step from overshooting: with speed 3.5, dt 0.1, dist 1.2 and
    // stoppingDistance 1 the step is 0.2, not 0.35.
    float step = std::min(speed * dt, dist - stoppingDistance);
    glm::vec3 next = pos + glm::vec3(dir.x, 0, dir.y) * step;
    float groundY = next.y;
    if (!GroundAt(next, groundY)) {
        // The ground ends here: stand still rather than walk off it.
        hasPath_ = false;
        return;
    }
    if (walkableLayers != 0) next.y = groundY;
    t->SetPosition(next);
    velocity_ = (next - pos) / dt;
    if (updateRotation && angularSpeed > 0) {
        glm::quat want = glm::quatLookAt(-glm::vec3(dir.x, 0, dir.y), glm::vec3(0, 1, 0)) *
                         glm::angleAxis(glm::radians(facingYaw), glm::vec3(0, 1, 0));
        glm::quat have = t->rotation();
        // q and -q are the same rotation, so the absolute value takes the shorter turn; the min
        // keeps rounding above 1 from making acos return NaN.
        float cosHalf = std::min(1.0f, std::fabs(glm::dot(have, want)));
        float angle = glm::degrees(2.0f * std::acos(cosHalf));
        float turn = angularSpeed * dt;
        t->SetRotation(angle <= turn || angle <= 1e-3f ? want : glm::slerp(have, want, turn / angle));
    }
}

}  // namespace eng
