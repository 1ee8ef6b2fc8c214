// ConfigurableJoint: holds a point of the connected body to a point of its
// own object. With a Rigidbody on its own object the two bodies are jointed;
// without one the point follows the object's Transform (a hidden target that
// code moves, dragging the connected body after it). Settings are read at the
// next physics step; changing connectedBody re-joins.
//
// A joint whose reaction passes breakForce (newtons) breaks: it stops holding
// and its object, and the connected body's object, get the message
// "OnJointBreak" with the force.
#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {

class Rigidbody;
namespace physics3d {
class World;
}

class ConfigurableJoint : public Component {
    PG_COMPONENT(ConfigurableJoint, Component)
public:
    ConfigurableJoint() { state().ticks = false; }

    Ptr<Rigidbody> connectedBody;  // empty: holds nothing
    glm::vec3 anchor{0.0f};        // in the object's local frame (unscaled)
    // Take the connected anchor from where the bodies are when they are joined.
    bool autoConfigureConnectedAnchor = true;
    glm::vec3 connectedAnchor{0.0f};  // in the connected body's frame
    float breakForce = std::numeric_limits<float>::infinity();
    // Solver iterations for this joint; 0 keeps the world's.
    int solverIterations = 0;

    bool broken() const { return broken_; }
    // Holds again after a break (with the current settings).
    void Repair() { broken_ = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics3d::World;
    bool broken_ = false;
};

// HingeJoint: lets its object's body turn about one axis through a point,
// against the connected body or, with none, against the world. The rest pose
// is where the bodies are when they are joined; `angle` and the limits are
// measured from it, in degrees. Needs a Rigidbody on its own object.
class HingeJoint : public Component {
    PG_COMPONENT(HingeJoint, Component)
public:
    struct Limits {
        float min = 0.0f, max = 0.0f;  // degrees
    };
    struct Motor {
        float targetVelocity = 0.0f;  // degrees per second
        float force = 0.0f;           // the most torque it may use
    };

    HingeJoint() { state().ticks = false; }

    Ptr<Rigidbody> connectedBody;  // empty: hinged to the world
    glm::vec3 anchor{0.0f};        // in the object's local frame (unscaled)
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    bool useLimits = false;
    Limits limits;
    bool useMotor = false;
    Motor motor;

    // The turn from the rest pose about the axis, in degrees (0 until joined).
    float angle() const;
    bool joined() const { return joined_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics3d::World;
    bool joined_ = false;
    float angle_ = 0.0f;
};

}  // namespace eng
