/*
 * Static entry points that pass 2D physics calls to the running World2D and keep no simulation
 * state of their own. Single-result queries take the front of the matching All query, which
 * fetches the world, or logs a warning and returns an empty list when there is none. Layer pairs
 * are range-checked and then stored in a run-wide matrix that needs no world. The public settings
 * go back to their defaults through a callback registered during static initialisation.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <string>

#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/physics2d/internal/world2d.h"

namespace eng {

using physics2d_internal::World2D;

namespace {

// These values repeat the initialisers in the class declaration; change both together, or a later
// run starts with different settings from the first.
const bool kSettingsReset = RegisterRunStaticReset([] {
    Physics2D::unitsPerMeter = 1.0f;
    Physics2D::gravity = {0.0f, -9.81f};
    Physics2D::velocityIterations = 8;
    Physics2D::positionIterations = 3;
    Physics2D::queriesHitTriggers = true;
    Physics2D::queriesStartInColliders = true;
});

bool CheckLayers(const char* what, int a, int b) {
    if (a >= 0 && a < 32 && b >= 0 && b < 32) return true;
    Log::Warning(std::string("Physics2D::") + what + ": layers must be 0..31 (got " + std::to_string(a) + ", " +
                 std::to_string(b) + ")");
    return false;
}

// For queries, where a missing world deserves a warning. The layer and sync calls ask
// World2D::Current() directly and stay silent.
World2D* WorldOrLog() {
    World2D* w = World2D::Current();
    if (!w) Log::Warning("Physics2D query with no engine running");
    return w;
}

// An empty list becomes a default hit, whose null collider makes it test false.
RaycastHit2D First(const std::vector<RaycastHit2D>& hits) { return hits.empty() ? RaycastHit2D{} : hits.front(); }

}  // namespace

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!CheckLayers("IgnoreLayerCollision", layer1, layer2)) return;
    physics2d_internal::SetLayersCollide(layer1, layer2, !ignore);
    // The matrix is written first, so the world already sees the new rule when it is told of the
    // change.
    if (World2D* w = World2D::Current()) w->LayerMatrixChanged();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A bad layer pair reads as not ignored.
    if (!CheckLayers("GetIgnoreLayerCollision", layer1, layer2)) return false;
    return !physics2d_internal::LayersCollide(layer1, layer2);
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 point, int layerMask) {
    World2D* w = WorldOrLog();
    return w ? w->OverlapPoint(point, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 point, float radius, int layerMask) {
    auto all = OverlapCircleAll(point, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 point, float radius, int layerMask) {
    World2D* w = WorldOrLog();
    return w ? w->OverlapCircle(point, radius, layerMask) : std::vector<Collider2D*>{};
}

int Physics2D::OverlapCircleNonAlloc(glm::vec2 point, float radius, std::span<Collider2D*> results, int layerMask) {
    auto all = OverlapCircleAll(point, radius, layerMask);
    // Five hits and room for three give n = 3: the front three, lowest z first, are kept and the
    // rest dropped without notice. Entries of results past n are left untouched.
    size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int>(n);
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
    return First(RaycastAll(origin, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                int layerMask) {
    World2D* w = WorldOrLog();
    return w ? w->Raycast(origin, direction, distance, layerMask) : std::vector<RaycastHit2D>{};
}

RaycastHit2D Physics2D::Linecast(glm::vec2 start, glm::vec2 end, int layerMask) {
    return First(LinecastAll(start, end, layerMask));
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(glm::vec2 start, glm::vec2 end, int layerMask) {
    // The direction is not normalised; its length goes along as the distance. From (0, 0) to (3,
    // 4) that is direction (3, 4) and distance 5.
    return RaycastAll(start, end - start, glm::length(end - start), layerMask);
}

RaycastHit2D Physics2D::CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                   int layerMask) {
    return First(CircleCastAll(origin, radius, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(glm::vec2 origin, float radius, glm::vec2 direction,
                                                   float distance, int layerMask) {
    World2D* w = WorldOrLog();
    return w ? w->CircleCast(origin, radius, direction, distance, layerMask) : std::vector<RaycastHit2D>{};
}

void Physics2D::SyncTransforms() {
    if (World2D* w = World2D::Current()) w->Sync();
}

}  // namespace eng
