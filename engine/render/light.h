// Lights as data. The software renderer shades meshes flat by the first
// enabled directional light (a soft light from above when there is none)
// plus the ambient light.
#pragma once

#include "engine/core/game_object.h"
#include "engine/render/color.h"

namespace eng {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
    PG_COMPONENT(Light, Component)
public:
    Light();
    ~Light() override;

    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    int cullingMask = ~0;

    static const std::vector<Light*>& Registered();
};

struct RenderSettings {
    static Color ambientLight;  // reset to a mid grey every run
};

}  // namespace eng
