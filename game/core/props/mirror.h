// The mirror: a live reflection of the room. The surface asks for a
// reflection whenever a camera is about to draw it; a second camera placed
// in the mirror's plane then draws the room mirrored in that plane into a
// texture, and the surface's own material shows it.
//
// Hierarchy (build data): a parent holding the surface (a renderer and
// MirrorReflectionScript) and, beside it, the camera object (a Camera and
// MirrorCameraScript whose MirrorObject is the surface); MirrorScript sits
// on the camera object or above it.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace eng {
class Camera;
class Renderer;
}  // namespace eng

// The mirror's settings.
class MirrorScript : public eng::Component {
    PG_COMPONENT(MirrorScript, eng::Component)
public:
    // Kept for the build data; the software renderer has no per-pixel light limit.
    int MaximumPerPixelLights = 2;
    int TextureSize = 768;        // side of the square reflection texture, pixels
    float ClipPlaneOffset = 0.07f;
    float FarClipPlane = 1000;
    int ReflectLayers = ~0;       // layer 4 (the surfaces' own) is always left out
    // Kept for the build data; the software renderer draws no lens flares.
    bool AddFlareLayer = false;
    bool NormalIsForward = true;  // else the camera object's up axis
    float AspectRatio = 0;        // 0 or less: the viewing camera's
    bool MirrorRecursion = false; // the simpler flipped-camera view
};

// The reflection camera and its render.
class MirrorCameraScript : public eng::Component {
    PG_COMPONENT(MirrorCameraScript, eng::Component)
public:
    eng::Ptr<eng::GameObject> MirrorObject;  // the surface
    eng::Ptr<eng::Renderer> mirrorRenderer;
    eng::MaterialPtr mirrorMaterial;
    eng::Ptr<MirrorScript> mirrorScript;
    eng::Ptr<eng::Camera> cameraObject;
    eng::RenderTexturePtr reflectionTexture;
    glm::mat4 reflectionMatrix{1.0f};
    int oldReflectionTextureSize = 0;
    // True while any mirror renders its reflection, so a mirror seen in
    // another mirror is not rendered again inside that render.
    static bool renderingMirror;

    // (Re)makes the texture when there is none or its size changed.
    void CreateRenderTexture();
    static void UpdateCameraProperties(const eng::Camera* source, eng::Camera* destination, float aspectRatio);
    // Draws the reflection for the camera about to draw the surface.
    void RenderMirror(eng::Camera* viewer);

    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    // The surface samples the texture by its own coordinates, not by screen
    // position: map the part of the viewer's screen it covers onto it.
    void MapTextureToSurface(const eng::Camera* viewer);
    void RenderFlipped();
    long long sixSecondSpan_ = -1;
    bool started_ = false;
};

// On the surface: asks its sibling camera for a reflection each time a
// camera is about to draw the surface.
class MirrorReflectionScript : public eng::Component {
    PG_COMPONENT(MirrorReflectionScript, eng::Component)
public:
    eng::Ptr<MirrorCameraScript> childScript;

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnWillRenderObject(eng::Camera* camera);
    eng::Ptr<eng::Renderer> hooked_;
};
