/*
 * Draws a mirrored view into a square texture and shows it through the surface's material. The
 * surface's renderer raises willRenderObject, MirrorReflectionScript passes the viewing camera to
 * its sibling MirrorCameraScript, and RenderMirror fills the texture from there. OnStart finds the
 * camera and the material and CreateRenderTexture ties the texture to both; until all of these
 * exist RenderMirror does nothing. The static renderingMirror flag is shared by all mirrors and
 * keeps one render from starting another.
 */
#include "game/core/props/mirror.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/planar_reflection.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"

bool MirrorCameraScript::renderingMirror = false;

namespace {
constexpr int kSurfaceLayer = 4;
constexpr double kRebuildSeconds = 6.0;
}  // namespace

// --- MirrorCameraScript --------------------------------------------------------------------

void MirrorCameraScript::OnStart() {
    mirrorScript = gameObject()->GetComponentInParent<MirrorScript>();
    cameraObject = GetComponent<eng::Camera>();
    // The reflection camera draws only when asked, never as a camera of the frame.
    if (cameraObject && cameraObject->enabled()) cameraObject->SetEnabled(false);
    // AddFlareLayer asks for nothing here: there are no lens flares.
    if (MirrorObject) mirrorRenderer = MirrorObject->GetComponent<eng::Renderer>();
    if (mirrorRenderer) mirrorMaterial = mirrorRenderer->material();  // the mirror's own copy
    // Until this is set OnEnable makes no texture, because the camera and material that must
    // receive it have not been looked up yet.
    started_ = true;
    CreateRenderTexture();
}

void MirrorCameraScript::OnEnable() {
    // Back after a disable, which let the texture go.
    if (started_) CreateRenderTexture();
}

void MirrorCameraScript::CreateRenderTexture() {
    // Without a MirrorScript a temporary one supplies the default side of 768.
    const int size = mirrorScript ? mirrorScript->TextureSize : MirrorScript().TextureSize;
    if (!reflectionTexture || oldReflectionTextureSize != size) {
        reflectionTexture = eng::RenderTexture::Create(size, size, 16);
        reflectionTexture->name = "MirrorRenderTexture_" + std::to_string(state().serial);
        if (mirrorMaterial) mirrorMaterial->SetTexture("_MainTex", reflectionTexture->texture());
        oldReflectionTextureSize = size;
    }
    // Checked apart from the size test, so a camera that lost its target gets it back even when
    // the texture was kept.
    if (cameraObject && cameraObject->targetTexture != reflectionTexture) cameraObject->targetTexture = reflectionTexture;
}

void MirrorCameraScript::OnUpdate() {
    // A size change counts when the physics clock passes a multiple of 6 s
    // (its steps seldom land on one exactly).
    const long long span = static_cast<long long>(std::floor(eng::Time::State().fixedTime / kRebuildSeconds));
    // The span is floor(fixedTime / 6): 5.98 gives 0 and 6.02 gives 1, so the size is looked at
    // once per span however the steps fall.
    if (span == sixSecondSpan_) return;
    // The span starts at -1, so the first update only records where the clock stands; OnStart has
    // already made the texture.
    const bool first = sixSecondSpan_ < 0;
    sixSecondSpan_ = span;
    if (!first) CreateRenderTexture();
}

void MirrorCameraScript::OnDisable() {
    // The field, the camera's target and the material's "_MainTex" are cleared together. The null
    // field is what makes the next CreateRenderTexture build a new texture even at an unchanged
    // size.
    reflectionTexture = nullptr;
    if (cameraObject) cameraObject->targetTexture = nullptr;
    if (mirrorMaterial) mirrorMaterial->SetTexture("_MainTex", nullptr);
}

void MirrorCameraScript::UpdateCameraProperties(const eng::Camera* source, eng::Camera* destination,
                                                float aspectRatio) {
    if (!source || !destination) return;
    // Sky, skybox material and rendering path have no meaning for the
    // software renderer; a sky clears to the background colour.
    destination->clearFlags = source->clearFlags;
    destination->backgroundColor = source->backgroundColor;
    destination->orthographic = source->orthographic;
    destination->orthographicSize = source->orthographicSize;
    destination->SetAspect(aspectRatio > 0 ? aspectRatio : source->aspect());
}

void MirrorCameraScript::RenderMirror(eng::Camera* viewer) {
    if (renderingMirror || !isActiveAndEnabled() || !viewer) return;
    if (!mirrorRenderer || !mirrorRenderer->enabled() || !mirrorMaterial || !cameraObject || !reflectionTexture) return;
    // The early exits all stand above this line. A return added further down without clearing the
    // flag would stop every mirror from rendering again.
    renderingMirror = true;
    const MirrorScript defaults;
    const MirrorScript& s = mirrorScript ? *mirrorScript : defaults;
    UpdateCameraProperties(viewer, cameraObject.get(), s.AspectRatio);
    // Clears bit 4 of the mask, so ~0 becomes every layer but 4 and a surface on that layer stays
    // out of its own reflection.
    const int mask = s.ReflectLayers & ~(1 << kSurfaceLayer);

    if (!s.MirrorRecursion) {
        mirrorMaterial->DisableKeyword("MIRROR_RECURSION");
        const glm::vec3 p = transform()->position();
        const glm::vec3 n = s.NormalIsForward ? transform()->forward() : transform()->up();
        // Kept in the field only; the render below is given the plane itself, as point, normal and
        // offset.
        reflectionMatrix = eng::ReflectionMatrix(eng::PlaneThrough(p, n, s.ClipPlaneOffset));
        eng::RenderPlanarReflection(*viewer, *cameraObject, {.point = p,
                                                             .normal = n,
                                                             .clipPlaneOffset = s.ClipPlaneOffset,
                                                             .farClipPlane = s.FarClipPlane,
                                                             .cullingMask = mask});
        MapTextureToSurface(viewer);
    } else {
        mirrorMaterial->EnableKeyword("MIRROR_RECURSION");
        cameraObject->cullingMask = mask;
        RenderFlipped();
    }
    renderingMirror = false;
}

void MirrorCameraScript::RenderFlipped() {
    eng::Camera& cam = *cameraObject;
    // The flipped projection set below stays on the camera after the render. Without these resets
    // the next call would flip it again, and -1 times -1 would cancel the mirroring.
    cam.ResetWorldToCameraMatrix();
    cam.ResetProjectionMatrix();
    cam.SetProjectionMatrix(cam.projectionMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
    // Negating x reverses the winding of the triangles, so culling has to be inverted with it. The
    // old value is put back rather than false, in case the caller had it inverted already.
    const bool oldCulling = eng::Graphics::invertCulling;
    eng::Graphics::invertCulling = !oldCulling;
    cam.Render();
    eng::Graphics::invertCulling = oldCulling;
    // The camera looks out of the mirror: its picture covers the surface.
    mirrorMaterial->mainTextureOffset = glm::vec2(0.0f);
    mirrorMaterial->mainTextureScale = glm::vec2(1.0f);
}

void MirrorCameraScript::MapTextureToSurface(const eng::Camera* viewer) {
    const eng::ScreenRegion region = eng::ViewportRegionOf(*viewer, mirrorRenderer->bounds());
    // With no valid region the material keeps its last offset and scale.
    if (!region.valid) return;
    mirrorMaterial->mainTextureOffset = region.offset;
    mirrorMaterial->mainTextureScale = region.scale;
}

// --- MirrorReflectionScript ----------------------------------------------------------------

void MirrorReflectionScript::OnStart() {
    // The first sibling with the script wins. If there is none, a childScript set beforehand is
    // still used.
    if (eng::Transform* parent = transform()->parent()) {
        for (eng::Transform* sibling : parent->children()) {
            if (sibling == transform()) continue;
            if (auto* script = sibling->gameObject()->GetComponent<MirrorCameraScript>()) {
                childScript = script;
                break;
            }
        }
    }
    if (!childScript) {
        eng::Log::Error("Child script (MirrorCameraScript) should be in sibling object");
        return;
    }
    if (auto* r = GetComponent<eng::Renderer>()) {
        r->willRenderObject.Add(this, &MirrorReflectionScript::OnWillRenderObject);
        hooked_ = r;
    }
}

void MirrorReflectionScript::OnDestroy() {
    if (eng::Renderer* r = hooked_.get()) r->willRenderObject.Remove(this, &MirrorReflectionScript::OnWillRenderObject);
}

void MirrorReflectionScript::OnWillRenderObject(eng::Camera* camera) {
    // The handler stays subscribed from start to destruction, also while this component is
    // disabled, so the enabled state is tested on each call.
    if (!isActiveAndEnabled() || !childScript) return;
    childScript->RenderMirror(camera);
}
