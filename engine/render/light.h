// Lights as data. The software renderer shades meshes flat by the first
// enabled directional light (a soft light from above when there is none)
// plus the ambient light, then fades them into the scene's fog by their
// distance from the camera.
#pragma once

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/ui/texture2d.h"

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
    // A directional light's pattern: the texture is laid across the light's
    // own x/y plane, repeating every `cookieSize` world units, and each lit
    // point takes the light times the texel's colour and alpha there (looked
    // up per vertex). Null: plain light.
    TexturePtr cookie;
    float cookieSize = 10.0f;

    static const std::vector<Light*>& Registered();
};

enum class FogMode { Exponential = 2, ExponentialSquared = 3 };

// The loaded scene's look; every run and every scene change starts from the
// defaults (a mid grey ambient light, no fog).
struct RenderSettings {
    static Color ambientLight;
    // What is left of a point's own colour at distance d from the camera is
    // exp(-density * d) (Exponential) or exp(-(density * d)^2); the rest is
    // the fog colour. Alpha is kept.
    static bool fog;
    static Color fogColor;
    static float fogDensity;
    static FogMode fogMode;
    static void Reset();
};

}  // namespace eng
