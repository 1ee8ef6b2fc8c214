// LampLook: a machine's lamp as a shape that glows with its light: the
// shape's colour runs from its dark colour to its lit colour with the
// light's intensity (brake, reverse and work lights).
#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"
#include "engine/render/light.h"

class LampLook : public eng::Component {
    PG_COMPONENT(LampLook, eng::Component)
public:
    eng::Ptr<eng::Light> light;
    eng::Color dark{0.25f, 0.05f, 0.05f, 1.0f};
    eng::Color lit{1.0f, 0.1f, 0.1f, 1.0f};

    void OnLateUpdate() override;
};
