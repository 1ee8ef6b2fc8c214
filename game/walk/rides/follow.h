// Follow: keeps an object at a fixed world offset from a target, while the
// object is seen by a camera (a ride's seat marker, a label over a gondola).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Renderer;
}

class Follow : public eng::Component {
    PG_COMPONENT(Follow, eng::Component)
public:
    eng::Ptr<eng::Transform> Target;
    glm::vec3 Offset{0.0f};
    glm::vec3 SetVec{0.0f};
    eng::Ptr<eng::Renderer> rend;

    void OnUpdate() override;
};
