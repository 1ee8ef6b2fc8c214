// A laser pointer: a line from a fixed source to the ground under the
// player's finger, with a dot at its end that stays where the finger left.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class LineRenderer;
class Transform;
}  // namespace eng

class LaserDetection : public eng::Component {
    PG_COMPONENT(LaserDetection, eng::Component)
public:
    eng::Ptr<eng::LineRenderer> LineSet;  // point 0 is the source (scene)
    eng::Ptr<eng::Transform> LaserPot;    // the dot
    glm::vec3 SetVec{0.0f};               // the current end
    // The rest point is a yard number: it is in this frame's space when one
    // is set, else the world's.
    eng::Ptr<eng::Transform> frame;

    void OnEnable() override;
    void OnUpdate() override;
};
