// Picking the pet up. DragPlayer (one per room that allows it) watches the
// finger: held still on the pet's ragdoll for MaxTouchTime seconds it grabs
// the hit part with the joint of a hidden target, unpins the ragdoll and
// moves the target after the finger inside the room's bounds; on release the
// pet drops, lies for a second and gets up. PlayerIK, on each model that can
// be grabbed, switches the pet into and out of the dragged state.
//
// A grab is refused while the pet is stroked, taken over by a play item
// (IsMove) or already dragged. Disabling the room's DragPlayer (a room change)
// lets go and ends the dragged state at once.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Animator;
class BehaviorTree;
class ConfigurableJoint;
class GameObject;
class NavMeshAgent;
class Ragdoll;
class Transform;
}  // namespace eng
class PlayerAniController;

class PlayerIK : public eng::Component {
    PG_COMPONENT(PlayerIK, eng::Component)
public:
    eng::Ptr<PlayerAniController> PlayerControl;
    eng::Ptr<eng::GameObject> SelectCircle;  // shown under the pet while it is held
    eng::Ptr<eng::NavMeshAgent> PlayerAgent;
    eng::Ptr<eng::BehaviorTree> PlayerTree;
    eng::Ptr<eng::Animator> PlayerAni;

    void StartDrag();
    void EndDrag();
};

class DragPlayer : public eng::Component {
    PG_COMPONENT(DragPlayer, eng::Component)
public:
    bool IsOutDoor = true;
    float MaxTouchTime = 0.5f;
    eng::Ptr<eng::Transform> MoveTarget;  // carries the ConfigurableJoint
    float MinX = -3, MaxX = 3, MinZ = -3, MaxZ = 3;

    bool grabbed() const { return grabbed_; }
    float touchTime() const { return TouchTime; }

    void GetUp();

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool TryGrab(glm::vec2 pointer);
    void Hold(glm::vec2 pointer);
    void Release();
    glm::vec3 PointerWorld(glm::vec2 pointer) const;

    bool grabbed_ = false;
    bool down_ = false;
    float TouchTime = 0;
    glm::vec2 TouchBegin{0.0f};
    eng::Ptr<eng::GameObject> RayObj;
    eng::Ptr<eng::ConfigurableJoint> joint;
    glm::vec3 screenSpace{0.0f};
    glm::vec3 offset{0.0f};
    eng::Ptr<eng::Ragdoll> master;
    float startZ = 0, startY = 0, addY = 0;
    eng::Ptr<PlayerIK> PlayerSet;
    eng::Ptr<PlayerIK> lying_;  // released, waiting for GetUp
};
