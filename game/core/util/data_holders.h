// Components that only hold data for scenes and tools: no behaviour.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class SkinnedMeshRenderer;
}

class DemoBehaviour : public eng::Component {
    PG_COMPONENT(DemoBehaviour, eng::Component)
public:
    std::vector<std::string> wishlist;
    std::vector<glm::vec2> points;
};

class EditDragoBlendShapes : public eng::Component {
    PG_COMPONENT(EditDragoBlendShapes, eng::Component)
public:
    eng::Ptr<eng::SkinnedMeshRenderer> BlendShapes;
    std::vector<float> blendShapes;
};

// The sprite packer's record of one source picture.
enum class SpFlag { None = 0, JustCreated = 1, MarkedForDestruction = 2 };
enum class SpPadStyle { Transparent = 0, Clamp = 1, Repeat = 2 };

class SpSource : public eng::Component {
    PG_COMPONENT(SpSource, eng::Component)
public:
    SpFlag Flag = SpFlag::JustCreated;
    std::string Identifier;
    bool Dirty = true;
    bool Trim = false;
    int PadSize = 0;
    SpPadStyle PadStyle = SpPadStyle::Transparent;
    bool UseCustomPivot = false;
    glm::vec2 CustomPivot{0.5f, 0.5f};
    bool UseCustomBorder = false;
    glm::vec4 CustomBorder{0};
};

struct SpHelper {
    // a / b, or 0 when b is 0.
    static float Divide(float a, float b) { return b == 0 ? 0.0f : a / b; }
};
