/*
 * Renders a scene mirrored in a plane by giving a second camera the viewer's view and projection,
 * altered for the mirror. The view is multiplied by a reflection, and the projection's near plane
 * is moved onto the mirror so geometry behind it is cut away. Planes are four numbers, a normal
 * and a distance term, with dot(normal, x) + w = 0 on the plane.
 */
#include "engine/render/planar_reflection.h"

#include <cmath>

#include "engine/render/camera.h"

namespace eng {

namespace {
float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }
}  // namespace

// The offset shifts the plane along the normal: a point at y = 2, normal +y and offset 0.1 give w
// = -2.1, the plane y = 2.1.
glm::vec4 PlaneThrough(const glm::vec3& point, const glm::vec3& normal, float offset) {
    return {normal, -glm::dot(normal, point) - offset};
}

// The normal must have unit length. For the plane (0, 1, 0, -2.1) a point at y = 5 lands at -5 +
// 4.2 = -0.8.
glm::mat4 ReflectionMatrix(const glm::vec4& p) {
    // Columns of the matrix whose rows are
    // (1-2a², -2ab, -2ac, -2ad), (-2ab, 1-2b², -2bc, -2bd), (-2ac, -2bc, 1-2c², -2cd), (0, 0, 0, 1).
    glm::mat4 m(1.0f);
    m[0] = {1 - 2 * p.x * p.x, -2 * p.x * p.y, -2 * p.x * p.z, 0};
    m[1] = {-2 * p.x * p.y, 1 - 2 * p.y * p.y, -2 * p.y * p.z, 0};
    m[2] = {-2 * p.x * p.z, -2 * p.y * p.z, 1 - 2 * p.z * p.z, 0};
    m[3] = {-2 * p.w * p.x, -2 * p.w * p.y, -2 * p.w * p.z, 1};
    return m;
}

glm::vec4 CameraSpacePlane(const glm::mat4& worldToCamera, const glm::vec3& point, const glm::vec3& normal,
                           float sideSign, float offset) {
    const glm::vec3 u = glm::vec3(worldToCamera * glm::vec4(point + normal * offset, 1.0f));
    // With w = 0 the translation is left out, as a direction needs; sideSign then picks which side
    // counts as positive.
    glm::vec3 m = glm::vec3(worldToCamera * glm::vec4(normal, 0.0f));
    const float len = glm::length(m);
    m = (len > 0 ? m / len : m) * sideSign;
    return {m, -glm::dot(u, m)};
}

glm::mat4 ObliqueProjection(const glm::mat4& projection, const glm::vec4& clip) {
    glm::mat4 p = projection;
    // This is the far-plane corner of the view volume on the clip plane's positive side, in camera
    // space.
    const glm::vec4 e = glm::inverse(p) * glm::vec4(Sign(clip.x), Sign(clip.y), 1.0f, 1.0f);
    const float d = glm::dot(clip, e);
    if (!(std::abs(d) > 1e-12f)) return p;  // a plane through the eye: keep the plain projection
    const glm::vec4 k = clip * (2.0f / d);
    // Only the depth row changes. Points on the clip plane get z = -w, the near limit, while the
    // corner `e` keeps z = w and stays on the far plane.
    for (int col = 0; col < 4; ++col) p[col][2] = k[col] - p[col][3];
    return p;
}

void RenderPlanarReflection(const Camera& viewer, Camera& reflection, const PlanarReflectionDef& def) {
    const glm::mat4 mirror = ReflectionMatrix(PlaneThrough(def.point, def.normal, def.clipPlaneOffset));
    Transform* t = reflection.transform();
    const glm::vec3 oldPosition = t->position();
    const float oldFar = reflection.farClipPlane;
    const int oldMask = reflection.cullingMask;

    const glm::mat4 view = viewer.worldToCameraMatrix() * mirror;
    reflection.SetWorldToCameraMatrix(view);
    const glm::vec4 clip = CameraSpacePlane(view, def.point, def.normal, 1.0f, def.clipPlaneOffset);
    reflection.SetProjectionMatrix(ObliqueProjection(viewer.projectionMatrix(), clip));

    // A mirrored view turns every triangle's winding round.
    const bool oldCulling = Graphics::invertCulling;
    // Flipped rather than set to true, so a reflection rendered inside another gets the right
    // winding.
    Graphics::invertCulling = !oldCulling;
    t->SetPosition(glm::vec3(mirror * glm::vec4(oldPosition, 1.0f)));
    reflection.farClipPlane = def.farClipPlane;
    reflection.cullingMask = def.cullingMask;
    reflection.Render();
    t->SetPosition(oldPosition);
    reflection.farClipPlane = oldFar;
    reflection.cullingMask = oldMask;
    Graphics::invertCulling = oldCulling;
}

ScreenRegion ViewportRegionOf(const Camera& viewer, const Bounds& box) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the signs: 5 gives +x, -y, +z.
        const glm::vec3 corner = box.center + box.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec3 v = viewer.WorldToViewportPoint(corner);
        lo = glm::min(lo, glm::vec2(v));
        hi = glm::max(hi, glm::vec2(v));
    }
    ScreenRegion r;
    // A box without area on screen, or with coordinates that are not numbers, returns the region
    // unfilled.
    if (!(hi.x > lo.x && hi.y > lo.y)) return r;

    r.offset = lo;
    r.scale = hi - lo;
    r.valid = true;
    return r;
}

}  // namespace eng
