/*
 * Turns a camera's settings and transform into view and projection matrices and uses them to map
 * points between world, screen and viewport space. The forward path runs from world to screen to
 * viewport; the way back unprojects a viewport point onto the near and far planes and carries the
 * result into the world. Cameras enter a registry on construction and leave it on destruction, and
 * both raise a stamp that tells main() its cached answer is out of date.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/internal/frame.h"
#include "engine/render/internal/registry.h"
#include "engine/render/planar_reflection.h"

namespace eng {

bool Graphics::invertCulling = false;

namespace {
unsigned g_nextCameraSerial = 1;
Camera* g_current = nullptr;

// main() is asked many times a frame; its answer can only change when a
// camera comes or goes, or the structure or activity stamp moves.
struct MainCameraCache {
    std::uint64_t cameras = 0, structure = 0, activity = 0;
    Camera* camera = nullptr;
};
// Starts at 1 while the cache's copy starts at 0, so the first call of main() is sure to search.
std::uint64_t g_camerasStamp = 1;
MainCameraCache g_mainCamera;
}  // namespace

Camera::Camera() : serial_(g_nextCameraSerial++) {
    state().ticks = false;
    render_internal::RegistryOf<Camera>().Add(this);
    ++g_camerasStamp;
}

Camera::~Camera() {
    render_internal::RegistryOf<Camera>().Remove(this);
    // Without this, main() could go on returning the destroyed camera from its cache.
    ++g_camerasStamp;
    if (g_current == this) g_current = nullptr;
}

const std::vector<Camera*>& Camera::Registered() { return render_internal::RegistryOf<Camera>().items(); }

Rect Camera::pixelRect() const {
    const float W = targetTexture ? float(targetTexture->width()) : float(Screen::width());
    const float H = targetTexture ? float(targetTexture->height()) : float(Screen::height());
    // The edges are clamped, not the size, so a rect hanging over the target is cut. With x -0.25
    // and width 0.5 on a target 800 wide, the edges become 0 and 0.25, which is pixels 0 to 200.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return Rect{x0 * W, y0 * H, std::max(0.0f, x1 - x0) * W, std::max(0.0f, y1 - y0) * H};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    // Zero stands for unset; a negative, infinite or NaN value also falls back to the shape of the
    // pixel rect.
    if (aspect_ > 0 && std::isfinite(aspect_)) return aspect_;
    const Rect r = pixelRect();
    return (r.width > 0 && r.height > 0) ? r.width / r.height : 1.0f;
}

// The inverse of the transform's position and rotation, with z flipped afterwards because the
// transform looks along +z and camera space down -z: a point 5 units ahead gets z = -5. The
// transform's scale plays no part. A matrix set by hand wins over both the transform and the
// cache.
glm::mat4 Camera::worldToCameraMatrix() const {
    if (customView_) return view_;
    const Transform* t = transform();
    if (!t) return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
    if (viewCacheFor_ == t && viewCacheVersion_ == t->version()) return viewCache_;
    const glm::mat4 camToWorld = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    viewCache_ = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(camToWorld);
    viewCacheFor_ = t;
    viewCacheVersion_ = t->version();
    return viewCache_;
}

void Camera::SetWorldToCameraMatrix(const glm::mat4& m) {
    view_ = m;
    customView_ = true;
}

glm::mat4 Camera::projectionMatrix() const {
    if (customProjection_) return projection_;
    const float a = aspect();
    float n = nearClipPlane, f = farClipPlane;
    if (orthographic) {
        // Comparisons of the form !(x > limit) are also true for NaN, so a NaN far plane or size
        // is replaced as well. Orthographic planes may be negative or swapped; only a gap near
        // zero is widened.
        if (!(std::abs(f - n) > 1e-5f)) f = n + 1e-5f;
        float s = orthographicSize;
        if (!(std::abs(s) > 1e-6f)) s = 1e-6f;
        return glm::ortho(-s * a, s * a, -s, s, n, f);
    }
    // Perspective needs a near plane in front of the eye and a far plane behind it, so near -1
    // becomes 0.0001. The angle is kept below 180 degrees, where its tangent has no usable value.
    n = std::max(n, 1e-4f);
    if (!(f > n + 1e-5f)) f = n + 1e-5f;
    const float fov = std::clamp(std::isfinite(fieldOfView) ? fieldOfView : 60.0f, 0.01f, 179.0f);
    return glm::perspective(glm::radians(fov), a, n, f);
}

void Camera::SetProjectionMatrix(const glm::mat4& m) {
    projection_ = m;
    customProjection_ = true;
}

glm::mat4 Camera::CalculateObliqueMatrix(const glm::vec4& clip) const {
    return ObliqueProjection(projectionMatrix(), clip);
}

namespace {
// The one-point and many-point forms share these, so both give the same floats.
glm::vec3 ToScreen(const glm::mat4& v, const glm::mat4& p, const Rect& r, const glm::vec3& world) {
    const glm::vec4 viewPos = v * glm::vec4(world, 1.0f);
    glm::vec4 clip = p * viewPos;
    // Keeps the division finite for points level with the eye. Behind a perspective camera w is
    // negative and x and y come out mirrored, so callers must look at the sign of the returned z.
    if (std::abs(clip.w) < 1e-12f) clip.w = 1e-12f;
    return {r.x + (clip.x / clip.w + 1.0f) * 0.5f * r.width, r.y + (clip.y / clip.w + 1.0f) * 0.5f * r.height,
            -viewPos.z};
}

glm::vec3 ScreenToViewport(const Rect& r, const glm::vec3& s) {
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}
}  // namespace

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ToScreen(worldToCameraMatrix(), projectionMatrix(), pixelRect(), world);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const { return ScreenToViewport(pixelRect(), s); }

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

std::vector<glm::vec3> Camera::WorldToViewportPoints(const std::vector<glm::vec3>& world) const {
    const glm::mat4 v = worldToCameraMatrix(), p = projectionMatrix();
    const Rect r = pixelRect();
    std::vector<glm::vec3> out;
    out.reserve(world.size());
    for (const glm::vec3& w : world) out.push_back(ScreenToViewport(r, ToScreen(v, p, r, w)));
    return out;
}

namespace {
// The view-space points on the near and far planes under a viewport point.
void Unproject(const Camera& cam, const glm::vec3& viewport, glm::vec3& nearView, glm::vec3& farView) {
    const glm::mat4 inv = glm::inverse(cam.projectionMatrix());
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    // Clip depths -1 and 1 select the near and far planes, and dividing by w below undoes the
    // perspective.
    glm::vec4 a = inv * glm::vec4(nx, ny, -1.0f, 1.0f);
    glm::vec4 b = inv * glm::vec4(nx, ny, 1.0f, 1.0f);
    nearView = glm::vec3(a) / (std::abs(a.w) > 1e-12f ? a.w : 1e-12f);
    farView = glm::vec3(b) / (std::abs(b.w) > 1e-12f ? b.w : 1e-12f);
}
}  // namespace

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
    glm::vec3 a, b;
    Unproject(*this, v, a, b);
    // The point of the near-far line at view depth -z.
    const float dz = b.z - a.z;
    // With the near point at z = -1, the far point at -101 and a wanted depth of 11, t is (-11 +
    // 1) / -100 = 0.1. It is not clamped, so depths outside the two planes work too.
    const float t = std::abs(dz) > 1e-12f ? (-v.z - a.z) / dz : 0.0f;
    const glm::vec3 viewPoint = a + (b - a) * t;
    return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(viewPoint, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(const glm::vec3& v) const {
    glm::vec3 a, b;
    Unproject(*this, v, a, b);
    const glm::mat4 toWorld = glm::inverse(worldToCameraMatrix());
    const glm::vec3 wa = glm::vec3(toWorld * glm::vec4(a, 1.0f));
    const glm::vec3 wb = glm::vec3(toWorld * glm::vec4(b, 1.0f));
    glm::vec3 d = wb - wa;
    const float len = glm::length(d);
    // A zero length would make the division yield NaN, so the ray gets a fixed direction instead.
    return Ray{wa, len > 0 ? d / len : glm::vec3(0, 0, 1)};
}

Ray Camera::ScreenPointToRay(const glm::vec3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

void Camera::Render() { render_internal::RenderCamera(*this); }

namespace {
Camera* FindMainCamera() {
    Camera* first = nullptr;
    for (Camera* c : Camera::Registered()) {
        if (!c->isActiveAndEnabled() || c->gameObject()->destroyQueued()) continue;
        if (c->CompareTag("MainCamera")) return c;
        // Remembered only as a fallback, since a tagged camera later in the list still wins.
        if (!first) first = c;
    }
    return first;
}
}  // namespace

Camera* Camera::main() {
    MainCameraCache& m = g_mainCamera;
    // A null answer is cached like any other, so a scene without a usable camera is not searched
    // on each call.
    if (m.cameras != g_camerasStamp || m.structure != StructureStamp() || m.activity != ActivityStamp()) {
        m.camera = FindMainCamera();
        m.cameras = g_camerasStamp;
        m.structure = StructureStamp();
        m.activity = ActivityStamp();
    }
    return m.camera;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registered())
        if (c->isActiveAndEnabled() && !c->gameObject()->destroyQueued()) out.push_back(c);
    // The stable sort keeps cameras of equal depth in registry order, so their order does not
    // flicker between calls.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::current() { return g_current; }

namespace render_internal {
// Hands back the previous camera so the caller can restore it, which lets one render run inside
// another.
Camera* SetCurrentCamera(Camera* c) {
    Camera* prev = g_current;
    g_current = c;
    return prev;
}
}  // namespace render_internal

}  // namespace eng
