/*
 * Gives the water its look and its effects on whoever enters it. OnUpdate moves the surface's
 * vertices and fades its shore; when the surface is about to be drawn, RenderReflection renders a
 * mirrored view and points the mesh's texture coordinates at it. OnLateUpdate works out how much
 * of the screen lies under water and switches fog, sound and light between GoUnder and ComeUp, and
 * OnGUI draws the tinted band from the same figure. The trigger methods set the pet's swimming
 * state and spawn splashes and ripples. OnStart has to find the renderer that carries
 * WaterMaterial, or there are neither waves nor reflection.
 */
#include "game/walk/water/jp_water.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/light.h"
#include "engine/ui/gui.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/planar_reflection.h"
#include "engine/render/renderer.h"
#include "engine/rig/object_pool.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/pet/audio_manager.h"
#include "game/walk/pet/player_move.h"

namespace {
eng::GameObject* Topmost(eng::Collider* c) { return c ? c->transform()->root()->gameObject() : nullptr; }
// Looks at the tag of the topmost object, so a collider on a child of the player counts too.
// OnTriggerStay is stricter and asks for the tag on the collider's own object.
bool FromPlayer(eng::Collider* c) {
    eng::GameObject* top = Topmost(c);
    return top && top->CompareTag("Player");
}
}  // namespace

// Shared by all waters: a reflection being drawn may reach another water surface, which must not
// begin a reflection of its own.
bool JPWater::s_InsideWater = false;

namespace {
constexpr int kWaterLayer = 4;
constexpr float kScreenWaterLimit = 10.0f;
constexpr int kFramesPerPattern = 4;
const glm::vec3 kStraightDown{0.0f, -1.0f, 0.0f};

// Compares with a tolerance, since a direction read back from a rotation rarely matches the stored
// one exactly.
bool SameDirection(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; }

// The least rotation taking unit `a` to unit `b`.
glm::quat FromTo(const glm::vec3& a, const glm::vec3& b) {
    const float d = glm::dot(a, b);
    if (d > 0.99999f) return glm::quat(1, 0, 0, 0);
    // For opposite directions the cross product vanishes and gives no axis, so a half turn about a
    // perpendicular is used. The x axis serves first, and z when a itself runs along x.
    if (d < -0.99999f) {
        glm::vec3 axis = glm::cross(a, glm::vec3(1, 0, 0));
        if (glm::length(axis) < 1e-3f) axis = glm::cross(a, glm::vec3(0, 0, 1));
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const glm::vec3 c = glm::cross(a, b);
    // Normalising (1 + d, cross) yields the half-angle quaternion without trigonometry. For a
    // right angle, d is 0 and the cross product has length 1, so w becomes 0.707, the cosine of 45
    // degrees.
    return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

// Turns the light by the least rotation so that it points along `dir`.
void PointLight(eng::Light& light, const glm::vec3& dir) {
    eng::Transform* t = light.transform();
    // The correction multiplies on the left because both directions are in world space.
    t->SetRotation(glm::normalize(FromTo(glm::normalize(t->forward()), glm::normalize(dir)) * t->rotation()));
}
}  // namespace

// Returns the share of the screen's height under water, counted from the bottom edge. With the
// near plane's bottom at 9, its top at 11 and the surface at 10 it is (9 - 10) / (9 - 11) = 0.5.
// Above 1 an upright view is wholly under water, and below 0 wholly out of it.
float JPWater::ScreenWaterY(const eng::Camera& camera, float surfaceHeight) {
    const float n = camera.nearClipPlane;
    // A rolled camera has one corner lower than the other, and the lower one counts on both edges.
    const float bottom = std::min(camera.ViewportToWorldPoint({0, 0, n}).y, camera.ViewportToWorldPoint({1, 0, n}).y);
    const float top = std::min(camera.ViewportToWorldPoint({0, 1, n}).y, camera.ViewportToWorldPoint({1, 1, n}).y);
    const float span = bottom - top;
    // A level near plane (looking straight up or down) is all on one side.
    if (!(std::abs(span) > 1e-6f)) return bottom >= surfaceHeight ? -kScreenWaterLimit : kScreenWaterLimit;
    const float y = (bottom - surfaceHeight) / span;
    // Clamping would let a NaN through, so it is turned into "out of the water" first.
    if (std::isnan(y)) return -kScreenWaterLimit;
    return std::clamp(y, -kScreenWaterLimit, kScreenWaterLimit);
}

float JPWater::BandAlpha(float y) { return std::clamp(2.0f - y, 0.0f, 0.99f); }

eng::AudioSource* JPWater::CameraVoice() const {
    // The source is looked for on the topmost object above the camera, not on the camera itself.
    return cam ? cam->transform()->root()->gameObject()->GetComponent<eng::AudioSource>() : nullptr;
}

void JPWater::OnLateUpdate() {
    if (!UnderwaterEffect || !cam) return;
    screenWaterY = ScreenWaterY(*cam, SurfaceHeight());
    // The first pass saves the scene's look and changes nothing. GoUnder overwrites the fog, so
    // defaults read after it would be the underwater ones.
    if (!enableFX) {
        SaveDefaults();
        return;
    }
    if (screenWaterY > 1.0f) GoUnder();
    else ComeUp();
}

void JPWater::SaveDefaults() {
    // Without a material enableFX stays false, so neither the underwater look nor the band ever
    // starts.
    if (!WaterMaterial) return;
    if (DirectionalLight) defaultLightDir = DirectionalLight->transform()->forward();
    defaultFogColor = eng::Color(eng::Color32(eng::RenderSettings::fogColor));
    defaultFogDensity = eng::RenderSettings::fogDensity;
    underwaterColor = eng::Color(eng::Color32(WaterMaterial->GetColor("_BaseColor")));
    enableFX = true;
}

void JPWater::GoUnder() {
    if (eng::AudioSource* voice = CameraVoice(); voice && Underwater) {
        voice->SetClip(Underwater);
        // This runs every frame under water. The frame that starts the voice leaves volume and
        // pitch alone; a later frame, finding it playing, halves both.
        if (!voice->isPlaying()) {
            voice->Play();
        } else {
            voice->SetVolume(0.5f);
            voice->SetPitch(0.5f);
        }
    }
    eng::RenderSettings::fogColor = underwaterColor;
    eng::RenderSettings::fogDensity = UnderwaterDensity;
    cam->clearFlags = eng::CameraClearFlags::SolidColor;
    cam->backgroundColor = underwaterColor;
    if (!DirectionalLight || LightCookie.empty()) return;
    // True until the light has been turned; after that it points straight down and the test fails,
    // so the light is turned once per dive.
    if (SameDirection(DirectionalLight->transform()->forward(), defaultLightDir))
        PointLight(*DirectionalLight, kStraightDown);
    // Three frames count up and the fourth changes the pattern, so each cookie lasts four frames.
    if (j < kFramesPerPattern - 1) {
        ++j;
        return;
    }
    // Wrapped before the access, so the index also stays valid if the list has become shorter.
    if (i >= static_cast<int>(LightCookie.size())) i = 0;
    DirectionalLight->cookie = LightCookie[static_cast<std::size_t>(i)];
    ++i;
    j = 0;
}

void JPWater::ComeUp() {
    // Another clip set on the voice in the meantime is left alone.
    if (eng::AudioSource* voice = CameraVoice(); voice && Underwater && voice->clip() == Underwater)
        voice->SetClip(nullptr);
    // Runs in every frame out of the water, so fog colour, density or camera background changed
    // elsewhere after SaveDefaults is overwritten here.
    eng::RenderSettings::fogColor = defaultFogColor;
    eng::RenderSettings::fogDensity = defaultFogDensity;
    cam->clearFlags = eng::CameraClearFlags::Skybox;
    cam->backgroundColor = defaultFogColor;
    if (!DirectionalLight || LightCookie.empty()) return;
    // No direction was saved (the sun came later): nothing to turn it back to.
    if (SameDirection(DirectionalLight->transform()->forward(), kStraightDown) && glm::length(defaultLightDir) > 1e-4f)
        PointLight(*DirectionalLight, defaultLightDir);
    DirectionalLight->cookie = nullptr;
}

void JPWater::OnGUI() {
    // Written as a negated comparison, so a NaN level draws nothing either.
    if (!UnderwaterEffect || !ScreenOverlayFX || !enableFX || !(screenWaterY > 0.0f) || !cam) return;
    if (!bandTexture_) bandTexture_ = eng::Texture2D::Solid({255, 255, 255, 255});
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    // At a level of 0.25 on a screen 1080 pixels high the band covers the lowest 270 pixels. Above
    // 1 it stays at full height.
    const float band = std::min(screenWaterY, 1.0f) * h;
    eng::Color tint = underwaterColor;
    tint.a = BandAlpha(screenWaterY);
    eng::GUI::depth = kBandDepth;
    eng::GUI::color = tint;
    eng::GUI::DrawTexture(eng::Rect{0, h - band, w, band}, bandTexture_);
}

float JPWater::SurfaceHeight() const { return transform()->position().y; }

namespace {
struct Wave {
    glm::vec2 direction;  // unit, on the ground plane (x, z)
    float length, amplitude;
};
// The longest first: lower qualities keep the broad swell.
const Wave kWaves[] = {
    {{0.957f, 0.287f}, 6.0f, 0.07f},
    {{-0.371f, 0.928f}, 3.5f, 0.04f},
    {{0.707f, -0.707f}, 2.0f, 0.025f},
};
constexpr float kSteepness = 0.6f;  // how far crests lean towards each other
constexpr float kShoreProbe = 1.0f;  // how high above the surface the shore is looked for
}  // namespace

// Sums one to three travelling waves for a point at rest in world space. Using world x and z lets
// the pattern run on unbroken, however the mesh is placed or scaled. With all three waves the
// height stays within 0.135 of rest.
glm::vec3 JPWater::WaveOffset(const glm::vec3& rest, float time, ::WaterQuality quality) {
    // The quality value 0 gives one wave, 1 gives two, and from 2 on all three; the clamp also
    // keeps the index inside kWaves.
    const int count = std::clamp(static_cast<int>(quality) + 1, 1, 3);
    glm::vec3 offset(0.0f);
    for (int w = 0; w < count; ++w) {
        const Wave& wave = kWaves[w];
        // For the 6 unit wave k is about 1.047 and speed about 3.2 radians per second, so a crest
        // passes roughly every two seconds.
        const float k = 2.0f * glm::pi<float>() / wave.length;
        const float speed = std::sqrt(9.81f * k);  // deep-water waves
        const float phase = k * glm::dot(wave.direction, glm::vec2(rest.x, rest.z)) - speed * time;
        // The sideways shift uses the cosine where the height uses the sine. Points on both sides
        // of a crest move towards it, which narrows crests and widens troughs.
        const float lean = kSteepness * wave.amplitude * std::cos(phase);
        offset += glm::vec3(wave.direction.x * lean, wave.amplitude * std::sin(phase), wave.direction.y * lean);
    }
    return offset;
}

// Depth 0 and dry ground, whose depth is negative, are fully transparent; from kEdgeBlendDepth
// down the water has its full strength.
float JPWater::EdgeAlpha(float depth) { return std::clamp(depth / kEdgeBlendDepth, 0.0f, 1.0f); }

void JPWater::OnUpdate() { SurfaceSettings(); }

void JPWater::SurfaceSettings() {
    if (!WaterMaterial || !surface_) return;
    auto* filter = surface_->GetComponent<eng::MeshFilter>();
    if (!filter) return;
    const eng::MeshPtr& mesh = filter->mesh();
    // The rest shape is copied while the mesh is undisplaced. Taken later, it would hold a wave
    // already, and each frame would add its offset on top of the last.
    if (!displaced_ && restVertices_.size() != mesh->vertices().size()) restVertices_ = mesh->vertices();
    if (GerstnerDisplace) {
        const glm::mat4& toWorld = surface_->transform()->localToWorldMatrix();
        const glm::mat4 toLocal = glm::inverse(toWorld);
        const float now = eng::Time::time();
        std::vector<glm::vec3> moved;
        moved.reserve(restVertices_.size());
        for (const glm::vec3& v : restVertices_) {
            const glm::vec3 world(toWorld * glm::vec4(v, 1.0f));
            // The offset is added in world space and the result brought back to mesh space, so a
            // scaled or turned surface keeps the wave's size and direction.
            moved.emplace_back(toLocal * glm::vec4(world + WaveOffset(world, now, WaterQuality), 1.0f));
        }
        mesh->SetVertices(std::move(moved));
        displaced_ = true;
    } else if (displaced_) {
        mesh->SetVertices(restVertices_);
        displaced_ = false;
    }
    if (EdgeBlend && !blended_) {
        // The shore is measured once, when EdgeBlend comes on. Ground or water that moves later
        // keeps the old edge until the setting is switched off and on again.
        MeasureShore();
        std::vector<eng::Color> colors;
        colors.reserve(shoreAlpha_.size());
        for (float a : shoreAlpha_) colors.emplace_back(1.0f, 1.0f, 1.0f, a);
        mesh->SetColors(std::move(colors));
        blended_ = true;
    } else if (!EdgeBlend && blended_) {
        mesh->SetColors({});
        blended_ = false;
    }
}

// The depth of water over the ground under each vertex, looked for from a
// little above the surface so that ground higher than it reads as dry.
void JPWater::MeasureShore() {
    const glm::mat4& toWorld = surface_->transform()->localToWorldMatrix();
    const glm::vec3 down = -transform()->up();
    // The water's own layer is left out, or a collider on that layer could be taken for the
    // ground.
    const int mask = ~(1 << kWaterLayer);
    shoreAlpha_.clear();
    shoreAlpha_.reserve(restVertices_.size());
    for (const glm::vec3& v : restVertices_) {
        const glm::vec3 world(toWorld * glm::vec4(v, 1.0f));
        eng::RaycastHit hit;
        float alpha = 1.0f;
        // The ray starts kShoreProbe above the surface, so that much comes off the hit distance. A
        // hit at 0.6 means ground 0.4 above the water, depth -0.4 and alpha 0; no hit within reach
        // leaves alpha at 1.
        if (eng::Physics::Raycast(world - down * kShoreProbe, down, hit, kShoreProbe + kEdgeBlendDepth, mask,
                                  eng::QueryTriggerInteraction::Ignore))
            alpha = EdgeAlpha(hit.distance - kShoreProbe);
        // One entry per vertex, in the same order, as the vertex colours are built from this list.
        shoreAlpha_.push_back(alpha);
    }
}

void JPWater::OnStart() {
    EffectPool = eng::ObjectPool::Find("EffectPool");
    playerScript = eng::FindObjectOfType<PlayerMove>();
    if (playerScript && !rend) rend = playerScript->gameObject()->GetComponentInChildren<eng::Renderer>();
    if (!WaterMaterial) return;
    // Inactive children are searched too, and the first renderer with the material becomes the one
    // surface that waves, shore and reflection work on.
    for (auto* r : gameObject()->GetComponentsInChildren<eng::Renderer>(true))
        if (r->sharedMaterial() == WaterMaterial) {
            surface_ = r;
            r->willRenderObject.Add(this, &JPWater::RenderReflection);
            break;
        }
}

void JPWater::OnDisable() {
    m_ReflectionTexture = nullptr;
    m_OldReflectionTextureSize = 0;
    // The hidden cameras are objects of their own, so they are destroyed here or they would stay
    // in the scene. CreateWaterObjects builds new ones if the water is drawn again.
    for (auto& [viewer, camera] : m_ReflectionCameras)
        if (camera) eng::Destroy(camera->gameObject());
    m_ReflectionCameras.clear();
    if (WaterMaterial) {
        WaterMaterial->SetTexture("_ReflectionTex", nullptr);
        WaterMaterial->SetTexture("_MainTex", nullptr);
    }
}

void JPWater::OnDestroy() {
    // The hook made in OnStart outlasts a mere disable; RenderReflection checks isActiveAndEnabled
    // for that time.
    if (eng::Renderer* r = surface_.get()) r->willRenderObject.Remove(this, &JPWater::RenderReflection);
}

eng::Camera* JPWater::CreateWaterObjects(eng::Camera* viewer) {
    // A change of ReflectionSize while running takes effect at the next drawing, as the texture is
    // then made anew.
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != ReflectionSize) {
        m_ReflectionTexture = eng::RenderTexture::Create(ReflectionSize, ReflectionSize, 16);
        m_ReflectionTexture->name = "__WaterReflection" + std::to_string(state().serial);
        m_OldReflectionTextureSize = ReflectionSize;
    }
    // Each viewer gets its own hidden camera, while all of them share one texture. The lookup adds
    // an empty entry for a new viewer, which is filled just below.
    eng::Ptr<eng::Camera>& camera = m_ReflectionCameras[viewer];
    if (!camera) {
        eng::GameObject* go = eng::GameObject::Create("Water Refl Camera id" + std::to_string(state().serial) +
                                                      " for " + std::to_string(viewer->state().serial));
        go->transform()->SetPosition(transform()->position());
        go->transform()->SetRotation(transform()->rotation());
        camera = go->AddComponent<eng::Camera>();
        camera->SetEnabled(false);  // drawn only when asked
    }
    // Assigned on each call, since the texture may have been replaced after this camera was made.
    camera->targetTexture = m_ReflectionTexture;
    return camera.get();
}

void JPWater::RenderReflection(eng::Camera* viewer) {
    if (s_InsideWater || !isActiveAndEnabled() || !WaterMaterial || !viewer) return;
    // No return may be added between here and the line that clears the flag, or every water would
    // stay without reflections.
    s_InsideWater = true;
    eng::Camera* camera = CreateWaterObjects(viewer);
    // The hidden camera takes over the viewer's lens and background each time, so the reflection
    // lines up even after the viewer zooms.
    camera->clearFlags = viewer->clearFlags;
    camera->backgroundColor = viewer->backgroundColor;
    camera->nearClipPlane = viewer->nearClipPlane;
    camera->farClipPlane = viewer->farClipPlane;
    camera->orthographic = viewer->orthographic;
    camera->fieldOfView = viewer->fieldOfView;
    camera->SetAspect(viewer->aspect());
    camera->orthographicSize = viewer->orthographicSize;
    // The surface is a grid: each of its points takes the reflection's colour
    // where it lies on the viewer's screen, so only those pixels are drawn.
    camera->scissorRect = SurfaceUVs(*viewer);
    // The mirror plane goes through this object's position along its up direction. The water layer
    // is masked out of ReflectLayers so that the surface does not cover its own reflection.
    eng::RenderPlanarReflection(*viewer, *camera,
                                {.point = transform()->position(),
                                 .normal = transform()->up(),
                                 .clipPlaneOffset = ClipPlaneOffset,
                                 .farClipPlane = viewer->farClipPlane,
                                 .cullingMask = ReflectLayers & ~(1 << kWaterLayer)});
    const eng::TexturePtr& picture = m_ReflectionTexture->texture();
    WaterMaterial->SetTexture("_ReflectionTex", picture);
    WaterMaterial->SetTexture("_MainTex", picture);
    // SurfaceUVs has written exact screen positions into the mesh; any offset or tiling would
    // shift the reflection away from them.
    WaterMaterial->mainTextureOffset = glm::vec2(0.0f);
    WaterMaterial->mainTextureScale = glm::vec2(1.0f);
    s_InsideWater = false;
}

namespace {
// False only when the viewer surely draws nothing of the face: wholly beyond
// one side of its view, or wholly in front of it and turned away (with a
// margin either way, as the drawing works these out on its own).
bool MayShow(const glm::vec4 c[3], const eng::Rect& px, bool inverted) {
    // In clip space a point is inside the view when x, y and z lie between -w and w. A face is
    // dropped when all three corners lie beyond the same side, so one that merely straddles a
    // corner of the view is kept.
    for (int axis = 0; axis < 3; ++axis) {
        bool above = true, below = true;
        for (int k = 0; k < 3; ++k) {
            const float slack = 1e-4f * (std::abs(c[k].w) + 1.0f);
            above = above && c[k][axis] > c[k].w + slack;
            below = below && c[k][axis] < -c[k].w - slack;
        }
        if (above || below) return false;
    }
    glm::vec2 p[3];
    for (int k = 0; k < 3; ++k) {
        // A corner at or behind the near plane has no dependable screen position, so the face
        // counts as showing.
        if (!(c[k].w > 1e-3f) || !(c[k].z + c[k].w > 1e-3f * c[k].w)) return true;
        p[k] = glm::vec2(c[k]) / c[k].w;
    }
    // Twice the face's area in canvas pixels (y down), front faces positive;
    // the slack is far above the rounding of the two products.
    const float k = -(px.width * px.height / 4.0f);
    // On a 200 by 100 view k is -5000. Corners at (0, 0), (0, 1) and (1, 0) give a = 0 and b =
    // -5000, an area of 5000: twice the 2500 pixels of that triangle, and positive because it runs
    // clockwise on the screen.
    const float a = k * (p[1].x - p[0].x) * (p[2].y - p[0].y), b = k * (p[1].y - p[0].y) * (p[2].x - p[0].x);
    const float area = a - b, slack = 0.05f + 1e-4f * (std::abs(a) + std::abs(b));
    if (!std::isfinite(area)) return true;
    return inverted ? area < slack : area > -slack;
}
}  // namespace

// Does two jobs in one pass: it writes each vertex's place on the viewer's screen into the mesh as
// its texture coordinate, and returns the rectangle of reflection pixels those coordinates read.
// No value means the rectangle could not be worked out; an empty one means no pixel is needed. The
// reflection texture must exist already, so CreateWaterObjects comes first.
std::optional<eng::Rect> JPWater::SurfaceUVs(const eng::Camera& viewer) {
    auto* filter = surface_ ? surface_->GetComponent<eng::MeshFilter>() : nullptr;
    if (!filter) return std::nullopt;
    const eng::MeshPtr& mesh = filter->mesh();
    const std::vector<glm::vec3>& vertices = mesh->vertices();
    const glm::mat4& toWorld = surface_->transform()->localToWorldMatrix();
    const glm::mat4 viewProj = viewer.projectionMatrix() * viewer.worldToCameraMatrix();
    std::vector<glm::vec3> world;
    world.reserve(vertices.size());
    for (const glm::vec3& v : vertices) world.emplace_back(toWorld * glm::vec4(v, 1.0f));
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> clip;
    uv.reserve(world.size());
    clip.reserve(world.size());
    for (const glm::vec3& p : viewer.WorldToViewportPoints(world)) uv.emplace_back(p);
    // Clip coordinates are kept beside the viewport points because MayShow needs w, which the
    // division has removed from the latter.
    for (const glm::vec3& p : world) clip.push_back(viewProj * glm::vec4(p, 1.0f));
    // The points of faces the viewer may draw read the reflection, each at
    // its own pixel as the mesh drawing picks it (wrapping).
    const int w = m_ReflectionTexture->width(), h = m_ReflectionTexture->height();
    const eng::Rect px = viewer.pixelRect();
    const bool inverted = eng::Graphics::invertCulling;
    // Starts as an empty range, so the first pixel sets both ends, and x1 still at -1 afterwards
    // tells that no face counted.
    int x0 = w, x1 = -1, row0 = h, row1 = -1;
    bool known = true;
    const std::vector<int>& tris = mesh->triangles();
    for (std::size_t t = 0; known && t + 2 < tris.size(); t += 3) {
        const int idx[3] = {tris[t], tris[t + 1], tris[t + 2]};
        // A triangle with an index outside the vertex list is passed over before anything is read
        // with it.
        if (std::any_of(idx, idx + 3, [&](int k) { return k < 0 || static_cast<std::size_t>(k) >= uv.size(); }))
            continue;
        const glm::vec4 c[3] = {clip[idx[0]], clip[idx[1]], clip[idx[2]]};
        if (!MayShow(c, px, inverted)) continue;
        for (int k : idx) {
            const glm::vec2 p = uv[static_cast<std::size_t>(k)];
            // A coordinate without a finite value has no pixel, so no limit can be trusted and the
            // search ends.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                known = false;
                break;
            }
            // Keeps the fraction, as a repeating texture does: 1.25 becomes 0.25, pixel 128 of
            // 512. A tiny negative value can round up to exactly 1, which the two min calls below
            // bring back to the last pixel.
            const glm::vec2 f = p - glm::floor(p);
            const int x = std::min(w - 1, static_cast<int>(f.x * w));
            // Rows count from the top while the coordinate counts from the bottom: 0.25 of 512 is
            // row 384.
            const int row = std::min(h - 1, static_cast<int>((1.0f - f.y) * h));
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            row0 = std::min(row0, row), row1 = std::max(row1, row);
        }
    }
    // Handed over after the loop, which still reads uv; moving it earlier would leave the loop an
    // empty list.
    mesh->SetUVs(std::move(uv));
    if (!known) return std::nullopt;
    if (x1 < 0) return eng::Rect{};  // no face shows: nothing is read
    // Turns rows counted from the top into a rectangle measured from the bottom, both ends
    // included. With h = 512 and rows 100 to 200, y is 311 and the height 101.
    return eng::Rect{float(x0), float(h - 1 - row1), float(x1 - x0 + 1), float(row1 - row0 + 1)};
}

void JPWater::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    if (other->gameObject()->CompareTag("Pickup")) {
        if (UIWalkScene::Instance) UIWalkScene::Instance->GetOffCarWater();
        // A vehicle is handled by the scene alone and makes no splash.
        return;
    }
    // Effect is on until the player's first entry, so its sound plays once.
    if (FromPlayer(other) && Effect && Effect->activeSelf()) {
        Effect->SetActive(false);
        if (EffectClip && AudioManager::Instance) AudioManager::Instance->PlaySound(EffectClip, 1.0f);
    }
    if (ParticlesEffect) WaterParticleFX(other, splash, false);
}

void JPWater::OnTriggerStay(eng::Collider* other) {
    if (!ParticlesEffect || !other || !other->gameObject()->CompareTag("Player") || !playerScript) return;
    const float y = playerScript->transform()->position().y;
    // Swimming starts kSwimDepth below the surface but ends here on touching ground above that
    // depth. In between the state is kept, so a pet bobbing at the limit does not flicker between
    // swimming and walking.
    if (y <= SurfaceHeight() - kSwimDepth) {
        playerScript->IsInWater = true;
        playerScript->IsJump = false;
    } else if (playerScript->GroundedData.currentlyCollision) {
        playerScript->IsInWater = false;
    }
    WaterParticleFX(other, ripples, true);
}

void JPWater::OnTriggerExit(eng::Collider* other) {
    if (!ParticlesEffect) return;
    if (playerScript) playerScript->IsInWater = false;
    WaterParticleFX(other, splash, false);
}

void JPWater::WaterParticleFX(eng::Collider* other, const std::string& effect, bool isRipple) {
    // Adds one physics step per call, which makes count the time since the last effect and spaces
    // ripples at least loop apart.
    count += eng::Time::fixedDeltaTime();
    if (!FromPlayer(other)) return;
    auto* walker = other->gameObject()->GetComponentInParent<PlayerMove>();
    if (isRipple) {
        if (count < loop) return;
        eng::Animator* ani = walker ? walker->gameObject()->GetComponentInChildren<eng::Animator>() : nullptr;
        const float speed = ani ? ani->GetFloat("MoveSpeed") : 0.0f;
        // Returns without resetting count, so a pet that starts to move again gets its ripple at
        // once. A missing animator reads as speed 0 and makes no ripples.
        if (speed > -0.02f && speed < 0.02f) return;  // floating still
    } else if (Largesplash && AudioManager::Instance) {
        AudioManager::Instance->PlaySound(Largesplash, eng::Random::Range(0.5f, 0.75f));
    }
    // The middle of the drawn body is preferred, as the collider's own origin may lie off to one
    // side.
    const glm::vec3 centre = rend ? rend->bounds().center : other->transform()->position();
    // Lifted by 0.01 so that the flat effect does not fight with the surface for the same depth.
    PosSet = {centre.x, SurfaceHeight() + 0.01f, centre.z};
    ++effectsMade;
    // Reset by splashes as well, so a ripple does not follow straight after one.
    count = 0.0f;
    if (!EffectPool || effect.empty()) return;
    // A quarter turn about x lays an upright effect flat on the water.
    const glm::quat flat = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    if (eng::GameObject* fx = EffectPool->Spawn(effect, PosSet, flat)) {
        fx->transform()->SetLocalScale(glm::vec3(1.0f));
        EffectPool->Despawn(fx, 3.0f);
    }
}
