// 3D colliders. A collider without a Rigidbody on its object or a parent is
// static; under a kinematic Rigidbody it moves with its Transform; under a
// dynamic one it is part of that body. Settings are plain fields, read at the
// next physics step or query.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

class Rigidbody;

class Collider : public Component {
    PG_COMPONENT(Collider, Component)
public:
    enum class Shape { Box, Sphere, Capsule };

    Collider() { state().ticks = false; }

    glm::vec3 center{0.0f};  // in the object's local frame
    bool isTrigger = false;  // reports overlaps, never pushes
    // Surface of a contact: each is multiplied with the other collider's, so a
    // ball bounces fully only off walls that bounce fully too. A body with
    // several colliders takes its first collider's.
    float bounciness = 0.0f;  // 0 stops the normal speed, 1 keeps it all
    float friction = 0.5f;

    virtual Shape shape() const = 0;
    // The enabled Rigidbody on this object or the nearest parent that has one.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The bodies on this object and its parents, nearest first; found again
    // when the structure stamp moves (steps and queries ask every time).
    mutable std::vector<Rigidbody*> chainBodies_;
    mutable std::uint64_t chainStamp_ = 0;
};

class BoxCollider : public Collider {
    PG_COMPONENT(BoxCollider, Collider)
public:
    glm::vec3 size{1.0f};
    Shape shape() const override { return Shape::Box; }
};

class SphereCollider : public Collider {
    PG_COMPONENT(SphereCollider, Collider)
public:
    float radius = 0.5f;
    Shape shape() const override { return Shape::Sphere; }
};

class CapsuleCollider : public Collider {
    PG_COMPONENT(CapsuleCollider, Collider)
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    int direction = 1;    // axis: 0 x, 1 y, 2 z
    Shape shape() const override { return Shape::Capsule; }
};

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // points from the other collider towards this one
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0;  // negative while they overlap
};

// What a receiver learns about a contact; the pointers hold for the call only.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other's, if any
    Transform* transform = nullptr;
    glm::vec3 point{0.0f};   // the first contact
    glm::vec3 normal{0.0f};
    // This body's velocity minus the other's, from before the step.
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;  // empty on exit
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace eng
