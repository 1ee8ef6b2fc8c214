/*
 * Reads one animator float each late update, clamps it to 0..1 and overwrites the part's whole
 * local position, rotation and scale from it.
 */
#include "game/walk/machines/parameter_pose.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"

void ParameterPose::OnLateUpdate() {
    if (!animator || !part) return;
    const float t = std::clamp(animator->GetFloat(parameter), 0.0f, 1.0f);
    part->SetLocalPosition(glm::mix(restPosition, workPosition, t));
    part->SetLocalRotation(glm::slerp(glm::quat(glm::radians(restEuler)), glm::quat(glm::radians(workEuler)), t));
    part->SetLocalScale(glm::mix(restScale, workScale, t));
}
