// Ray, line and overlap queries against the running engine's world.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics3d/internal/world.h"

namespace eng {

using physics3d::Entry;
using BulletWorld = physics3d::World;

namespace {

// Relies on the world keeping its Entry in the object's user pointer. Callers treat null as
// nothing to report.
const Entry* EntryOf(const btCollisionObject* o) { return o ? static_cast<const Entry*>(o->getUserPointer()) : nullptr; }

// A collider without an object counts as layer 0. Layers outside 0..31 match no mask, which also
// keeps the shift defined; the unsigned 1 makes layer 31 work too.
bool InMask(const Collider* c, int mask) {
    int layer = c->gameObject() ? c->gameObject()->layer() : 0;
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) & (1u << layer));
}

struct Found {
    float fraction;
    glm::vec3 normal;
    Collider* collider;
};

// Gathers ray hits as colliders rather than Bullet objects, either the nearest one or all of them.
// Bullet continues with whatever fraction addSingleResult returns, so that value decides how much
// of the ray is still searched.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(int mask, bool triggers, bool all) : mask_(mask), triggers_(triggers), all_(all) {}

    // Drops whole trigger entries early. Layers have to wait for the single hit, because the parts
    // of one compound may sit on objects with different layers.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Entry* e = EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return e && (triggers_ || !e->trigger);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const Entry* e = EntryOf(r.m_collisionObject);
        // Compound children report their index as the "triangle".
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
        Collider* c = e ? e->ColliderAt(child) : nullptr;
        // Returning the fraction unchanged means a refused collider does not shorten the ray, so
        // one behind it can still be hit.
        if (!c || !InMask(c, mask_) || (c->isTrigger && !triggers_)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        glm::vec3 normal(n.x(), n.y(), n.z());
        // The fraction is left as it was here, so that colliders behind this one are reported as
        // well.
        if (all_) {
            found.push_back({float(r.m_hitFraction), normal, c});
            return m_closestHitFraction;
        }
        // Keeps at most one hit and shortens the ray to it, which lets Bullet skip what lies
        // farther away.
        if (found.empty() || r.m_hitFraction < found.front().fraction) {
            found.assign(1, {float(r.m_hitFraction), normal, c});
            m_collisionObject = r.m_collisionObject;
            m_closestHitFraction = r.m_hitFraction;
        }
        return m_closestHitFraction;
    }

    std::vector<Found> found;

private:
    int mask_;
    bool triggers_;
    bool all_;
};

RaycastHit MakeHit(const Found& f, const glm::vec3& origin, const glm::vec3& dir, float length) {
    RaycastHit h;
    h.collider = f.collider;
    h.rigidbody = f.collider->attachedRigidbody();
    h.gameObject = f.collider->gameObject();
    h.transform = f.collider->transform();
    if (h.gameObject) {
        h.name = h.gameObject->name;
        h.tag = h.gameObject->tag;
        h.layer = h.gameObject->layer();
    }
    // The fraction is of the cast length after cutting: 0.25 of a 40 unit ray is a distance of 10.
    h.distance = f.fraction * length;
    h.point = origin + dir * h.distance;
    float nl = glm::length(f.normal);
    // A zero normal is passed on as it is, to avoid dividing by zero.
    h.normal = nl > 0 ? f.normal / nl : f.normal;
    return h;
}

// Shared by the ray queries: brings the world up to date, casts, and returns hits nearest first.
// With `all` false the result has at most one element.
std::vector<RaycastHit> Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int mask,
                             QueryTriggerInteraction q, bool all) {
    BulletWorld* w = BulletWorld::Current(false);
    float dl = glm::length(direction);
    // Written as a negation so that a NaN direction is refused along with a zero one.
    if (!w || !(dl > 0) || std::isnan(maxDistance) || maxDistance <= 0) return {};
    glm::vec3 dir = direction / dl;
    // Also turns the default infinite distance into a finite end point, which rayTest needs.
    float length = std::min(maxDistance, Physics::kMaxRayLength);
    // Must come before the cast, or colliders would be tested where they stood at the last sync.
    w->Sync();
    RayCollector cb(mask, w->HitsTriggers(q), all);
    glm::vec3 to = origin + dir * length;
    w->bullet()->rayTest(btVector3(origin.x, origin.y, origin.z), btVector3(to.x, to.y, to.z), cb);
    std::sort(cb.found.begin(), cb.found.end(), [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> out;
    for (auto& f : cb.found) out.push_back(MakeHit(f, origin, dir, length));
    return out;
}

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    auto hits = Cast(origin, direction, maxDistance, layerMask, q, false);
    if (hits.empty()) return false;
    // The caller's hit is written only on success and keeps its old content on a miss.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return !Cast(origin, direction, maxDistance, layerMask, q, false).empty();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return Cast(ray.origin, ray.direction, maxDistance, layerMask, q, true);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    return Cast(origin, direction, maxDistance, layerMask, q, true);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction q) {
    glm::vec3 d = end - start;
    float l = glm::length(d);
    // Coinciding points give false before the division by zero is reached. Passing the length as
    // the maximum distance ends the ray at `end`.
    return l > 0 && Raycast(start, d / l, hit, l, layerMask, q);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask, QueryTriggerInteraction q) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, q);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    BulletWorld* w = BulletWorld::Current(false);
    // The negated test refuses NaN as well as negative radii. Zero is allowed and becomes a tiny
    // sphere below.
    if (!w || !(radius >= 0)) return out;
    w->Sync();
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world; contactTest only compares it with what is there, so
    // it can live on the stack.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(center.x, center.y, center.z)));

    struct Collector : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe;
        int mask;
        bool triggers;
        std::vector<Collider*>* out;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Entry* e = EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return e && (triggers || !e->trigger);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // Bullet also reports points that are near but still apart, with a positive distance;
            // those are not overlaps.
            if (cp.getDistance() > 0) return 0;
            // The probe may come as either object, and the child index has to be taken from the
            // other side.
            bool firstIsProbe = w0->getCollisionObject() == probe;
            const Entry* e = EntryOf(firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject());
            Collider* c = e ? e->ColliderAt(firstIsProbe ? index1 : index0) : nullptr;
            if (!c || !InMask(c, mask) || (c->isTrigger && !triggers)) return 0;
            // One collider can yield several contact points but is listed once.
            if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
            return 0;
        }
    } cb;
    cb.probe = &probe;
    cb.mask = layerMask;
    cb.triggers = w->HitsTriggers(q);
    cb.out = &out;
    w->bullet()->contactTest(&probe, cb);
    return out;
}

// Unprojects the point on the near and far planes and joins the two. On a 200 by 100 screen, (150,
// 25) becomes x 0.5, y -0.5 in clip space. The ray starts on the near plane, and dividing by w
// undoes the perspective.
Ray ScreenPointToRay(const glm::mat4& viewProjection, const glm::vec2& screenSize, const glm::vec2& screenPoint) {
    if (!(screenSize.x > 0) || !(screenSize.y > 0)) return Ray{};
    glm::mat4 inv = glm::inverse(viewProjection);
    float x = 2.0f * screenPoint.x / screenSize.x - 1.0f;
    float y = 2.0f * screenPoint.y / screenSize.y - 1.0f;
    glm::vec4 nearP = inv * glm::vec4(x, y, -1.0f, 1.0f);
    glm::vec4 farP = inv * glm::vec4(x, y, 1.0f, 1.0f);
    if (nearP.w == 0 || farP.w == 0) return Ray{};
    glm::vec3 a = glm::vec3(nearP) / nearP.w;
    glm::vec3 b = glm::vec3(farP) / farP.w;
    glm::vec3 d = b - a;
    float l = glm::length(d);
    // If both points coincide there is no direction to normalise, so +z is used.
    return l > 0 ? Ray{a, d / l} : Ray{a, glm::vec3(0, 0, 1)};
}

}  // namespace eng
