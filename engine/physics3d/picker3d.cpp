// Pointer events on 3D colliders: the world picker that casts the main
// camera's ray through a screen point.
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"

namespace eng {

namespace {

GameObject* PickCollider3D(glm::vec2 screenPos) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(screenPos), hit, Physics::Infinity,
                          cam->cullingMask & Physics::DefaultRaycastLayers))
        return nullptr;
    return hit.collider ? hit.collider->gameObject() : nullptr;
}

// After the flat colliders, which lie in front in the scenes that have both.
const int kPicker = RegisterWorldPicker(PickCollider3D, 1);

}  // namespace

}  // namespace eng
