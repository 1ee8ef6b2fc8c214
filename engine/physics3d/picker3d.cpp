// Pointer events on 3D colliders: the world picker that finds the nearest
// collider under a screen point through the main camera (after the 2D one).
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"

namespace eng {

namespace {

GameObject* PickCollider3D(glm::vec2 screenPos) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(screenPos), hit, Physics::kMaxRayLength,
                          cam->cullingMask & Physics::DefaultRaycastLayers))
        return nullptr;
    return hit.gameObject;
}

const int kPicker = RegisterWorldPicker(PickCollider3D, 1);

}  // namespace

}  // namespace eng
