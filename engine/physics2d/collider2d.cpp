/*
 * Passes collider state to the current 2D world and reads results back from it. Setters only store
 * the value and raise the revision, and the world picks the change up when it next syncs; setters
 * of offset or size also mark the collider as sized, so it is no longer fitted to a sprite.
 * Without a current world, enabling does nothing and queries give an empty answer.
 */
#include "engine/physics2d/collider2d.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics2d/internal/world2d.h"

namespace eng {

using physics2d_internal::World2D;

ContactPoint2D Collision2D::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) {
        Log::Warning("Collision2D::GetContact: index " + std::to_string(index) + " out of range (" +
                     std::to_string(contactCount()) + " contacts)");
        return {};
    }
    return contacts[static_cast<size_t>(index)];
}

void Collider2D::OnEnable() {
    if (World2D* w = World2D::Current()) w->Add(this);
}

void Collider2D::OnDisable() {
    if (World2D* w = World2D::Current()) w->Remove(this);
}

void Collider2D::SetIsTrigger(bool value) {
    isTrigger_ = value;
    Changed();
}

void Collider2D::SetOffset(glm::vec2 o) {
    offset_ = o;
    Sized();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
    material_ = std::move(m);
    Changed();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    World2D* w = World2D::Current();
    return w ? w->AttachedBody(this) : nullptr;
}

Bounds Collider2D::bounds() const {
    if (World2D* w = World2D::Current())
        if (auto b = w->ColliderBounds(this)) return *b;
    Transform* t = transform();
    return Bounds(t ? t->position() : glm::vec3(0.0f), glm::vec3(0.0f));
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    World2D* w = World2D::Current();
    // ColliderContains syncs first, so a shape changed a moment ago is tested in its new form.
    return w && w->ColliderContains(this, point);
}

void CircleCollider2D::SetRadius(float r) {
    radius_ = r;
    Sized();
}

void BoxCollider2D::SetSize(glm::vec2 s) {
    size_ = s;
    Sized();
}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    Sized();
}

}  // namespace eng
