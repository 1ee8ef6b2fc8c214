// 3D physics queries and settings of the running engine's world.
// Layer masks are bit masks of eng::Layers numbers. Queries see the
// colliders where their Transforms are now, and skip triggers unless asked.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ray.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"

namespace eng {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    std::string name;  // of the collider's object
    std::string tag;
    int layer = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;
};

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    // Rays longer than this are cut to it (float precision).
    static constexpr float kMaxRayLength = 100000.0f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Something between the two points.
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static glm::vec3 gravity();  // (0, -9.81, 0) at the start of a run
    static void SetGravity(const glm::vec3& g);
    // What UseGlobal means for triggers; false at the start of a run.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Objects on the two layers pass through each other (and raise nothing).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

// The ray from a camera through a screen point (pixels, y up from the
// bottom), for the camera's view-projection matrix in glm's clip conventions
// (depth -1..1). For code that has the matrix but no Camera.
Ray ScreenPointToRay(const glm::mat4& viewProjection, const glm::vec2& screenSize, const glm::vec2& screenPoint);

}  // namespace eng
