// 2D physics: world settings, the layer collision matrix and queries.
//
// The world runs on Box2D in the engine's fixed step. Box2D is tuned for
// bodies of 0.1 to 10 metres and moves a body at most 2 metres per step, so a
// scene whose lengths are pixels or other large units sets unitsPerMeter at
// the top of its builder:
//
//     void BuildBubbleScene() {
//         eng::Physics2D::unitsPerMeter = 100;  // 100 board units = 1 metre
//         ...
//     }
//
// Every length, velocity, force and the gravity the game sees stays in its
// own units; only the simulation runs in metres. unitsPerMeter returns to 1
// when a scene unloads, so each scene states its own. Gravity and the other
// settings here are build settings and reset only when an engine starts.
//
// Layers: Box2D's 16 category bits are not used; a 32 x 32 matrix of our own
// decides which layers collide (IgnoreLayerCollision).
#pragma once

#include <limits>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

class Collider2D;
class Rigidbody2D;
class Transform;

// One query hit. Pointers stay valid for the frame (destroys are deferred).
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's attached body, if any
    Transform* transform = nullptr;    // the collider's transform
    glm::vec2 point{0.0f};             // where the cast met the collider
    glm::vec2 normal{0.0f};            // surface normal there, facing the caster
    glm::vec2 centroid{0.0f};          // centre of the cast shape at the hit (the point for rays)
    float distance = 0.0f;             // along the cast, in game units
    float fraction = 0.0f;             // distance over the cast length
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Game units per Box2D metre (see the top of this file).
    static inline float unitsPerMeter = 1.0f;
    // World gravity in game units per second squared.
    static inline glm::vec2 gravity{0.0f, -9.81f};
    static inline int velocityIterations = 8;
    static inline int positionIterations = 3;
    // Queries see trigger colliders.
    static inline bool queriesHitTriggers = true;
    // Casts that start inside a collider report it at distance 0.
    static inline bool queriesStartInColliders = true;

    // Layers 0..31; out-of-range layers are logged and ignored.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Overlap queries. Results are ordered by the collider's world z, lowest
    // (nearest a camera looking down +z) first.
    static Collider2D* OverlapPoint(glm::vec2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(glm::vec2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 point, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    // Fills results with up to results.size() colliders; returns how many.
    static int OverlapCircleNonAlloc(glm::vec2 point, float radius, std::span<Collider2D*> results,
                                     int layerMask = DefaultRaycastLayers);

    // Casts, nearest hit first. A zero direction makes a point test at origin.
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance = Infinity,
                                                int layerMask = DefaultRaycastLayers);
    static RaycastHit2D Linecast(glm::vec2 start, glm::vec2 end, int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> LinecastAll(glm::vec2 start, glm::vec2 end, int layerMask = DefaultRaycastLayers);
    static RaycastHit2D CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance = Infinity,
                                   int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> CircleCastAll(glm::vec2 origin, float radius, glm::vec2 direction,
                                                   float distance = Infinity, int layerMask = DefaultRaycastLayers);

    // Brings bodies and colliders up to date with their transforms now
    // (queries do this themselves).
    static void SyncTransforms();
};

}  // namespace eng
