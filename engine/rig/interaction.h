// Hands and feet that reach for things: the stand-in for an inverse-
// kinematics package's interaction system. An InteractionSystem on a
// character holds its effectors (a body part each, with the bone it moves);
// starting an interaction with an InteractionObject moves that effector's
// bone to the object's target over the object's reach time, sends the
// object the message "OnPickUp" when the bone arrives (and, for a pick-up,
// puts the object in the hand), turns the bone to the object's hand pose,
// holds, and lets go.
//
// An object may carry InteractionTargets below it, one per effector: that
// effector goes to its target instead, and a HandPoser on the bone takes
// the target's shape as its grip. A hand holding a picked-up object that
// starts a new interaction carries the object there from where it is.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {

class Transform;

enum class FullBodyBipedEffector { Body = 0, LeftShoulder, RightShoulder, LeftThigh, RightThigh, LeftHand, RightHand, LeftFoot, RightFoot };

class InteractionObject : public Component {
    PG_COMPONENT(InteractionObject, Component)
public:
    Ptr<Transform> target;    // where the effector goes; empty: this object
    Ptr<Transform> handPose;  // the rotation the bone takes on arrival; empty: its own
    float reachTime = 0.5f;   // seconds to reach, and to let go
    float holdTime = 0.5f;    // seconds held
    bool pickUp = false;      // the object goes into the hand on arrival

    Transform* Target() const;
    // The target below this object meant for `effector`, or null.
    class InteractionTarget* TargetFor(FullBodyBipedEffector effector) const;
};

// Where one effector goes on an interaction object, and (for a hand) the
// grip: the bones under it are the shape a HandPoser takes.
class InteractionTarget : public Component {
    PG_COMPONENT(InteractionTarget, Component)
public:
    FullBodyBipedEffector effectorType = FullBodyBipedEffector::RightHand;
};

class InteractionSystem : public Component {
    PG_COMPONENT(InteractionSystem, Component)
public:
    struct Effector {
        FullBodyBipedEffector type = FullBodyBipedEffector::RightHand;
        Ptr<Transform> bone;
    };
    std::vector<Effector> effectors;
    // Called when an effector arrives at its object.
    std::function<void(FullBodyBipedEffector, InteractionObject*)> OnInteractionPickUp;

    // False when the character has no such effector, there is no object, or
    // an interaction runs on the effector and `interrupt` is off.
    bool StartInteraction(FullBodyBipedEffector effector, InteractionObject* obj, bool interrupt);
    void StopInteraction(FullBodyBipedEffector effector);
    bool IsInInteraction(FullBodyBipedEffector effector) const;
    InteractionObject* GetInteractionObject(FullBodyBipedEffector effector) const;
    // 0 at rest, 1 at the object.
    float Weight(FullBodyBipedEffector effector) const;

    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Running {
        FullBodyBipedEffector type;
        Ptr<Transform> bone;
        Ptr<InteractionObject> obj;
        glm::vec3 restLocal{0};
        glm::quat restRotation{1, 0, 0, 0};
        glm::vec3 fromLocal{0};  // where the reach starts: the rest, or where a carried object was
        glm::quat fromRotation{1, 0, 0, 0};
        Ptr<Transform> pose;  // the object's target for this effector, if it has one
        float time = 0;
        float weight = 0;
        glm::vec3 goal{0};
        bool arrived = false;
    };
    const Effector* Find(FullBodyBipedEffector e) const;
    Running* Current(FullBodyBipedEffector e);
    const Running* Current(FullBodyBipedEffector e) const;
    void Rest(Running& r);
    void Release(Running& r);
    std::vector<Running> running_;
};

}  // namespace eng
