// Aiming: the stand-in for an inverse-kinematics package's aim solver. The
// solver turns a chain of bones (body first, head last), each by its
// weight, until the aim transform's axis points at the target position.
// The aim transform is a child of the last bone, so turning the bones
// carries it along.
//
// It solves after animation (OnLateUpdate) and takes its turn back at the
// start of the next frame (OnUpdate), before animation runs: an animated bone
// then never shows the turn to its animation as a pose set from outside,
// which would become the bone's rest and pile the turn up frame after frame.
// A bone that nothing else moved since the last solve goes back to the pose
// it had before that solve, also when the solver is switched off.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {

class Transform;

class AimIK : public Component {
    PG_COMPONENT(AimIK, Component)
public:
    struct Bone {
        Ptr<Transform> transform;
        float weight = 1.0f;  // 0..1: how much of the remaining turn this bone takes
    };
    struct Solver {
        Ptr<Transform> transform;     // the aim transform
        glm::vec3 axis{0, 0, 1};      // its local axis that should point at the target
        Ptr<Transform> target;        // when set, its position is the target
        glm::vec3 IKPosition{0};      // the target otherwise
        float IKPositionWeight = 1.0f;
        // When set, the aim transform is first turned to face it (+z toward
        // it, from the pose the solve starts from), so the chain turns that
        // line of sight onto the target.
        Ptr<Transform> aimFaces;
        std::vector<Bone> bones;      // body first, head last
        int maxIterations = 4;

        void SetIKPosition(const glm::vec3& p) { IKPosition = p; }
        glm::vec3 GetIKPosition() const;
        // The aim transform's axis in world space (zero without one).
        glm::vec3 AimDirection() const;
    };
    Solver solver;

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Pose {
        Ptr<Transform> bone;
        glm::quat before{1, 0, 0, 0};   // the pose the last solve started from
        glm::quat written{1, 0, 0, 0};  // what the last solve left
    };
    void Restore();
    std::vector<Pose> poses_;
};

}  // namespace eng
