// Dragging the yard pet across the lawn. Enabled, it follows the pointer
// while button 0 is held: the pointer's sideways move moves the pet along
// x, its move up or down pushes the pet back or brings it nearer (four
// units of depth per unit of height); the pet keeps its height, stays
// inside the lawn and plays its dragged animation. Disabling ends the drag.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Animator;
class GameObject;
class Transform;
}  // namespace eng
class PlayerAniController;

class DragPlayerAni : public eng::Component {
    PG_COMPONENT(DragPlayerAni, eng::Component)
public:
    DragPlayerAni() { enabled_ = false; }  // a drag begins only when the drag button enables it

    eng::Ptr<eng::Transform> Player;
    eng::Ptr<eng::Animator> PlayerAni;
    eng::Ptr<PlayerAniController> PlayerControl;
    eng::Ptr<eng::GameObject> SelectParticle;
    float MinX = -6, MaxX = 6, MinZ = -6, MaxZ = 6;  // the lawn, in world numbers

    static constexpr float kDepthPerHeight = 4.0f;
    static constexpr float kFollow = 3.0f;  // share of the way per second

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    glm::vec3 PointerWorld() const;

    glm::vec3 screenSpace{0.0f};
    glm::vec3 offset{0.0f};
    float startZ = 0, startY = 0, addY = 0;
};

// Keeps the selection effect on the ground under the dragged pet.
class DragParticleFollow : public eng::Component {
    PG_COMPONENT(DragParticleFollow, eng::Component)
public:
    eng::Ptr<eng::Transform> Player;

    void OnEnable() override { Follow(); }
    void OnUpdate() override { Follow(); }

private:
    void Follow();
    glm::vec3 SetVec{0.0f};
};
