// JPWater: the walk scene's lake. It tells the walker when the pet swims
// (sunk 0.2 below the surface inside the volume, until it stands on ground
// above that or leaves), makes splashes when the pet goes in or out and
// ripples while it swims, taken from the pool "EffectPool", and puts the pet
// out of a machine that is driven into it. Its surface shows the world
// mirrored in it, drawn by a hidden reflection camera per viewing camera.
// While the camera is under the surface the scene takes the water's look:
// fog and background in the water's colour, the sun straight down throwing
// a moving light pattern, and the under-water sound; while the waterline
// crosses the view, the part of the screen below it is tinted.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/input/input.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace eng {
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class Light;
class ObjectPool;
class Renderer;
}  // namespace eng

class PlayerMove;

// Detail of the surface: how many waves make up its swell.
enum class WaterQuality { Low = 0, Medium = 1, High = 2 };

class JPWater : public eng::Component {
    PG_COMPONENT(JPWater, eng::Component)
public:
    static constexpr float kSwimDepth = 0.2f;
    // The screen band draws over the other immediate-mode drawing.
    static constexpr int kBandDepth = 100;

    bool ParticlesEffect = true;
    std::string ripples, splash;  // templates of the pool
    eng::Ptr<eng::GameObject> Effect;
    std::shared_ptr<eng::AudioClip> Largesplash, EffectClip;
    eng::Ptr<PlayerMove> playerScript;
    eng::Ptr<eng::Renderer> rend;
    float count = 0.0f;
    eng::Ptr<eng::ObjectPool> EffectPool;
    glm::vec3 PosSet{0.0f};
    float loop = 0.2f;
    int effectsMade = 0;  // splashes and ripples so far

    // The reflection: the surface's material gets it as "_ReflectionTex"
    // (and as its main texture, which the renderer draws).
    eng::MaterialPtr WaterMaterial;
    int ReflectionSize = 256;
    float ClipPlaneOffset = 0.07f;
    int ReflectLayers = ~0;  // the water's layer 4 is always left out
    std::map<eng::Camera*, eng::Ptr<eng::Camera>> m_ReflectionCameras;
    eng::RenderTexturePtr m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;
    static bool s_InsideWater;

    // The under-water look.
    eng::Ptr<eng::Camera> cam;
    eng::Ptr<eng::Light> DirectionalLight;
    bool UnderwaterEffect = true;
    bool ScreenOverlayFX = true;
    std::shared_ptr<eng::AudioClip> Underwater;
    std::vector<eng::TexturePtr> LightCookie;
    glm::vec3 defaultLightDir{0.0f};
    eng::Color defaultFogColor = eng::Color::white;
    float defaultFogDensity = 0.0f;
    eng::Color underwaterColor = eng::Color::white;
    float UnderwaterDensity = 0.0f;
    float screenWaterY = 0.0f;
    int i = 0, j = 0;  // light-pattern frame, frame counter
    bool enableFX = false;

    // The surface: waves that move its vertices, and shore edges that fade
    // where the water above the ground under it is shallow.
    ::WaterQuality WaterQuality = ::WaterQuality::High;
    bool EdgeBlend = true;
    bool GerstnerDisplace = true;
    static constexpr float kEdgeBlendDepth = 1.0f;  // water this shallow or less shows what is under it

    // The part of the view's height below the waterline on `camera`'s near
    // plane: below 0 all above the surface, above 1 all under, -10..10.
    static float ScreenWaterY(const eng::Camera& camera, float surfaceHeight);
    // The band's alpha for a screenWaterY.
    static float BandAlpha(float screenWaterY);

    // The surface's height: the water object's.
    float SurfaceHeight() const;
    // The waves' push on a surface point at rest (world), at `time` seconds,
    // summing as many waves as the quality asks for.
    static glm::vec3 WaveOffset(const glm::vec3& rest, float time, ::WaterQuality quality);
    // The surface's opacity above water `depth` deep: 0 at the shore line.
    static float EdgeAlpha(float depth);

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnGUI() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

    // Draws the reflection for `viewer`; the surface asks before it is drawn.
    void RenderReflection(eng::Camera* viewer);

private:
    eng::Ptr<eng::Renderer> surface_;  // the renderer showing WaterMaterial
    eng::TexturePtr bandTexture_;
    std::vector<glm::vec3> restVertices_;  // the surface mesh before the waves
    std::vector<float> shoreAlpha_;        // per vertex, measured once
    bool displaced_ = false, blended_ = false;
    void SurfaceSettings();
    // Lays the surface's texture coordinates on `viewer`'s screen; returns the
    // reflection's pixels they read (none when they cannot be told).
    std::optional<eng::Rect> SurfaceUVs(const eng::Camera& viewer);
    void MeasureShore();
    eng::Camera* CreateWaterObjects(eng::Camera* viewer);
    void WaterParticleFX(eng::Collider* other, const std::string& effect, bool isRipple);
    void SaveDefaults();
    void GoUnder();
    void ComeUp();
    eng::AudioSource* CameraVoice() const;
};
