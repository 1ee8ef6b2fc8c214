// Pointer events on 2D colliders: the world picker that finds the collider
// under a screen point through the main camera.
#include <cmath>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/internal/world2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"

namespace eng {

namespace {

GameObject* PickCollider2D(glm::vec2 screenPos) {
    Camera* cam = Camera::main();
    if (!cam || !physics2d_internal::World2D::Current()) return nullptr;
    // Where the ray through the point meets the plane z = 0 (colliders are flat);
    // an orthographic camera gives the same x, y at any depth.
    Ray ray = cam->ScreenPointToRay(screenPos);
    glm::vec3 p = ray.origin;
    if (std::abs(ray.direction.z) > 1e-6f) p = ray.GetPoint(-ray.origin.z / ray.direction.z);
    Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y}, cam->cullingMask & Physics2D::DefaultRaycastLayers);
    return hit ? hit->gameObject() : nullptr;
}

const int kPicker = RegisterWorldPicker(PickCollider2D);

}  // namespace

}  // namespace eng
