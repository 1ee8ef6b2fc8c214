/*
 * Each late update puts the bones back to their unsolved pose, turns them step by step toward the
 * goal and records both poses. The next update uses that record to undo the turn, but only on
 * bones still holding the rotation the solve wrote.
 */
#include "engine/rig/aim_ik.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/rig/internal/turn.h"

namespace eng {

using rig_internal::SameRotation;
using rig_internal::TurnBetween;

glm::vec3 AimIK::Solver::GetIKPosition() const { return target ? target->position() : IKPosition; }

glm::vec3 AimIK::Solver::AimDirection() const {
    return transform ? transform->rotation() * axis : glm::vec3(0);
}

void AimIK::OnUpdate() { Restore(); }

void AimIK::OnLateUpdate() {
    Transform* aim = solver.transform.get();
    if (!aim) return;
    // Start from the pose before the last solve, unless something moved the bone since.
    std::vector<Pose> poses;
    for (const Bone& b : solver.bones) {
        if (!b.transform) continue;
        Pose p{b.transform, b.transform->localRotation(), b.transform->localRotation()};
        // OnUpdate normally empties poses_; this covers a second solve without one in between,
        // which would otherwise start from an already turned bone.
        for (const Pose& old : poses_)
            if (old.bone.get() == b.transform.get() && SameRotation(old.written, p.before)) p.before = old.before;
        b.transform->SetLocalRotation(p.before);
        poses.push_back(p);
    }
    if (solver.aimFaces) aim->LookAt(solver.aimFaces->position());
    const float w = std::clamp(solver.IKPositionWeight, 0.0f, 1.0f);
    const glm::vec3 goal = solver.GetIKPosition();
    for (int it = 0; it < std::max(1, solver.maxIterations) && w > 0; ++it) {
        for (const Bone& b : solver.bones) {
            if (!b.transform) continue;
            // Worked out anew for each bone, because turning the previous one has moved the aim
            // transform and its axis.
            const glm::quat turn = TurnBetween(solver.AimDirection(), goal - aim->position());
            // A remaining turn of 40 degrees with bone weight 0.5 and overall weight 0.5 gives
            // this bone 10 degrees.
            const glm::quat part = glm::slerp(glm::quat(1, 0, 0, 0), turn, std::clamp(b.weight, 0.0f, 1.0f) * w);
            b.transform->SetRotation(glm::normalize(part * b.transform->rotation()));
        }
    }
    // Read back only after the last iteration, as Restore compares against the final rotation.
    for (Pose& p : poses) p.written = p.bone->localRotation();
    poses_ = std::move(poses);
}

void AimIK::Restore() {
    for (const Pose& p : poses_)
        if (p.bone && SameRotation(p.bone->localRotation(), p.written)) p.bone->SetLocalRotation(p.before);
    poses_.clear();
}

void AimIK::OnDisable() { Restore(); }

}  // namespace eng
