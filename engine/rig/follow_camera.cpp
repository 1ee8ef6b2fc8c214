/*
 * Each late update moves the camera part of the way toward a wanted position and then turns it to
 * the look point. The wanted position comes from the follow target's heading and offset, shortened
 * by a ray cast from the look point when obstacles count. Snap takes the same path with the whole
 * step at once.
 */
#include "engine/rig/follow_camera.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace eng {

namespace {
// The target's heading only: a pet tipping over must not roll the camera.
glm::quat Heading(const Transform* t) {
    glm::vec3 f = t->forward();
    f.y = 0;
    if (glm::length(f) < 1e-4f) return glm::quat(1, 0, 0, 0);
    f = glm::normalize(f);
    // Measured from +z toward +x: a forward of (1, 0, 0) gives 90 degrees about y, which carries
    // an offset's +z onto world +x.
    return glm::angleAxis(std::atan2(f.x, f.z), glm::vec3(0, 1, 0));
}
}  // namespace

glm::vec3 FollowCamera::LookPoint() const {
    const Transform* target = LookAt ? LookAt.get() : Follow.get();
    if (!target) return transform()->position() + transform()->forward();
    return target->position() + Heading(target) * lookAtOffset;
}

bool FollowCamera::Ignored(const GameObject& hit) const {
    for (const std::string& tag : ignoreTags)
        if (hit.CompareTag(tag)) return true;
    return false;
}

glm::vec3 FollowCamera::DesiredPosition() const {
    if (!Follow) return transform()->position();
    const glm::vec3 wanted = Follow->position() + Heading(Follow.get()) * followOffset;
    if (!avoidObstacles) return wanted;
    const glm::vec3 from = LookPoint();
    const glm::vec3 along = wanted - from;
    const float length = glm::length(along);
    if (length < 1e-4f) return wanted;
    const glm::vec3 dir = along / length;
    // The first hit that is not skipped decides the distance, so this relies on the hits coming
    // nearest first.
    for (const RaycastHit& hit : Physics::RaycastAll(from, dir, length, obstacleLayers)) {
        // The targets' own colliders never block the view of them.
        if (Follow && hit.transform && (hit.transform == Follow.get() || hit.transform->IsChildOf(Follow.get())))
            continue;
        if (hit.transform && Ignored(*hit.transform->gameObject())) continue;
        // With the default radius and minimum, a hit at 5 puts the camera 4.7 from the look point;
        // a hit at 1 gives 0.7, raised to 2. The outer min keeps that raise from pushing the
        // camera past its wanted place.
        return from + dir * std::min(length, std::max(minDistance, hit.distance - cameraRadius));
    }
    return wanted;
}

void FollowCamera::Snap() { Apply(1.0f); }

void FollowCamera::OnLateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // The exponential makes the closing speed independent of frame rate: at damping 6 and 1/60 s
    // the step is about 0.095 of the gap, and two half-length frames leave the same remainder.
    // Unscaled time keeps the camera moving when game time is slowed or stopped.
    Apply(damping <= 0 ? 1.0f : 1.0f - std::exp(-damping * dt));
}

void FollowCamera::Apply(float t) {
    if (Camera* cam = GetComponent<Camera>()) cam->fieldOfView = fieldOfView;
    if (!Follow) return;
    const glm::vec3 p = transform()->position();
    transform()->SetPosition(p + (DesiredPosition() - p) * t);
    // Must follow the move, since the turn depends on where the camera now stands. Only the
    // position is damped; the aim is exact every time.
    transform()->LookAt(LookPoint());
}

}  // namespace eng
