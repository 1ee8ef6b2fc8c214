// 2D colliders and the contact data delivered to components.
//
// A collider joins the body of the nearest Rigidbody2D on its object or a
// parent; with none it is static and follows its Transform. Its shape is
// scaled by the Transform. A circle or box whose offset and size are never
// set takes the size of its object's sprite when it enters the world. Adding, removing, enabling and disabling colliders
// at any time is safe; changes reach the world at the next fixed step or
// query.
//
// Contacts are gathered during the fixed step and delivered after it to every
// component of the collider's object and of its body's object (disabled
// components too, so a handler can enable one): OnCollisionEnter2D / Stay2D /
// Exit2D for solid pairs, OnTriggerEnter2D / Stay2D / Exit2D when either
// collider is a trigger. When a collider is disabled or destroyed, the
// colliders it touched get their Exit at once; its own object gets none.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/bounds.h"

namespace eng {

namespace physics2d_internal {
struct ColliderRec;
class World2D;
}  // namespace physics2d_internal

class Rigidbody2D;

// Surface of a collider. Pairs mix friction as the geometric mean and take
// the larger bounciness.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

struct ContactPoint2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};  // points from the other collider toward this one
    float separation = 0.0f; // negative while overlapping
};

// One side's view of a contact: collider is the other object's collider,
// otherCollider this object's.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body, if any
    Rigidbody2D* otherRigidbody = nullptr;  // this collider's body, if any
    Transform* transform = nullptr;         // of the other collider
    GameObject* gameObject = nullptr;       // of the other collider
    // Empty in Exit events and for triggers.
    std::vector<ContactPoint2D> contacts;
    // Velocity of the other body minus this one's (before the step's response
    // in Enter events).
    glm::vec2 relativeVelocity{0.0f};

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // An out-of-range index logs a warning and returns an empty contact.
    ContactPoint2D GetContact(int index) const;
};

class Collider2D : public Component {
    PG_COMPONENT(Collider2D, Component)
protected:
    // Which shape class this is, so the world's step reads it without a cast.
    enum class Shape : unsigned char { None, Circle, Box, Polygon };
    explicit Collider2D(Shape shape) : shape_(shape) { state().ticks = false; }

public:
    Collider2D() : Collider2D(Shape::None) {}

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    glm::vec2 offset() const { return offset_; }
    void SetOffset(glm::vec2 o);
    // Falls back to the body's material, then to the defaults.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m);

    // The body this collider belongs to; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape; empty (at the transform) while the
    // collider is not in the world.
    Bounds bounds() const;
    bool OverlapPoint(glm::vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Changed() { ++revision_; }
    void Sized() {
        sized_ = true;
        Changed();
    }

private:
    friend class physics2d_internal::World2D;
    Shape shape_;
    bool sized_ = false;       // offset or size set: no fitting to the sprite
    bool fitChecked_ = false;
    bool isTrigger_ = false;
    glm::vec2 offset_{0.0f};
    std::shared_ptr<PhysicsMaterial2D> material_;
    unsigned revision_ = 1;
    physics2d_internal::ColliderRec* rec_ = nullptr;
};

class CircleCollider2D final : public Collider2D {
    PG_COMPONENT(CircleCollider2D, Collider2D)
    friend class physics2d_internal::World2D;

public:
    CircleCollider2D() : Collider2D(Shape::Circle) {}
    // Scaled by the larger of the Transform's x and y scale.
    float radius() const { return radius_; }
    void SetRadius(float r);

private:
    float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
    PG_COMPONENT(BoxCollider2D, Collider2D)
    friend class physics2d_internal::World2D;

public:
    BoxCollider2D() : Collider2D(Shape::Box) {}
    glm::vec2 size() const { return size_; }
    void SetSize(glm::vec2 s);

private:
    glm::vec2 size_{1.0f, 1.0f};
};

// A convex polygon of 3 to 8 points in the object's space, scaled, turned and
// moved by its Transform and offset. A concave outline is built from several
// of them. Points that do not make a convex polygon of some area (fewer than
// 3 distinct points, all on one line, more than 8, or a dent) leave the
// collider out of the world, with one log line.
class PolygonCollider2D final : public Collider2D {
    PG_COMPONENT(PolygonCollider2D, Collider2D)
    friend class physics2d_internal::World2D;

public:
    PolygonCollider2D() : Collider2D(Shape::Polygon) {}
    static constexpr int kMaxPoints = 8;

    const std::vector<glm::vec2>& points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points);

private:
    // A unit square until points are set.
    std::vector<glm::vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace eng
