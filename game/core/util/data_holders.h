// Components that only hold data for scenes and tools: no behaviour.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
// A forward declaration is enough, since only an eng::Ptr to it is held.
class SkinnedMeshRenderer;
}

class DemoBehaviour : public eng::Component {
    PG_COMPONENT(DemoBehaviour, eng::Component)
public:
    // Nothing here ties the length of this list to that of points.
    std::vector<std::string> wishlist;
    std::vector<glm::vec2> points;
};

class EditDragoBlendShapes : public eng::Component {
    PG_COMPONENT(EditDragoBlendShapes, eng::Component)
public:
    // Differs from the float list below only in the case of its first letter.
    eng::Ptr<eng::SkinnedMeshRenderer> BlendShapes;
    std::vector<float> blendShapes;
};

