// Ragdoll: jointed bodies that follow a model's animated bones until they are
// unpinned, then fall as physics; the stand-in for an active-ragdoll package.
//
// - Pinned, each part's body is kinematic and follows its bone.
// - Unpinned, the bodies are dynamic and hang together by their joints
//   (ConfigurableJoints on the part objects, run with solverIterationCount).
// - The mapping weight blends what is shown: 1 the bones take the bodies'
//   poses, 0 the animation alone. The blend is undone before the next
//   animation step, so bones the animation does not drive never drift.
// - Getting up: unpinned with canGetUp, once every body has rested for
//   getUpRest seconds, `root` is moved under where the first part lies and the
//   ragdoll is pinned again.
//
// The part bodies must not be children of the bones they follow.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/events/event.h"

namespace eng {

class Rigidbody;
class Transform;

class Ragdoll : public Component {
    PG_COMPONENT(Ragdoll, Component)
public:
    enum class State { Pinned, Unpinned };
    // The puppet behaviour: its state and whether it may get up by itself.
    struct Puppet {
        State state = State::Pinned;
        bool canGetUp = true;
    };
    struct Part {
        Ptr<Transform> bone;
        Ptr<Rigidbody> body;
    };

    std::vector<Part> parts;
    Ptr<Transform> root;  // the model moved when the ragdoll gets up
    float mappingWeight = 0.0f;
    int solverIterationCount = 2;
    float getUpRest = 0.3f;  // seconds at rest before getting up
    Puppet puppet;

    // Raised when a joint of a part breaks (with the force).
    Event<float> jointBroken;

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    struct Pose {
        glm::vec3 pos{0.0f};
        glm::quat rot{1, 0, 0, 0};
        bool mapped = false;
    };
    void GetUp();
    std::vector<Pose> animated_;  // the bones' own local poses this frame
    float rest_ = 0;
};

// On each ragdoll part: which ragdoll it belongs to; passes a broken joint on.
class RagdollPart : public Component {
    PG_COMPONENT(RagdollPart, Component)
public:
    RagdollPart() { state().ticks = false; }
    Ptr<Ragdoll> master;
    void OnJointBreak(float force);
};

}  // namespace eng
