// ParameterPose: poses a working part from one animator float: 0 is its
// rest pose, 1 its working pose, between them a blend.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"

class ParameterPose : public eng::Component {
    PG_COMPONENT(ParameterPose, eng::Component)
public:
    eng::Ptr<eng::Animator> animator;
    std::string parameter;
    eng::Ptr<eng::Transform> part;
    glm::vec3 restPosition{0.0f}, workPosition{0.0f};
    glm::vec3 restEuler{0.0f}, workEuler{0.0f};
    glm::vec3 restScale{1.0f}, workScale{1.0f};

    void OnLateUpdate() override;
};
