// Planar reflections: a second camera draws the world mirrored in a plane,
// as a viewing camera would see it in that plane, into its target texture.
// Mirrors and water surfaces use it; the surface then shows the texture.
//
// Planes are (n.x, n.y, n.z, d) with n of unit length: points p on the
// plane have n.p + d = 0, and the side n points to is the visible side.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/bounds.h"

namespace eng {

class Camera;

// The plane through `point` with unit `normal`, pushed back along the normal by `offset`.
glm::vec4 PlaneThrough(const glm::vec3& point, const glm::vec3& normal, float offset = 0.0f);
// The world-space matrix that mirrors points in the plane.
glm::mat4 ReflectionMatrix(const glm::vec4& plane);
// The plane through point + normal * offset in the space of `worldToCamera`,
// its normal flipped when sideSign is negative.
glm::vec4 CameraSpacePlane(const glm::mat4& worldToCamera, const glm::vec3& point, const glm::vec3& normal,
                           float sideSign, float offset);
// `projection` with its near plane replaced by `clipPlane` (camera space).
glm::mat4 ObliqueProjection(const glm::mat4& projection, const glm::vec4& clipPlane);

struct PlanarReflectionDef {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0, 1, 0};
    // How far behind the surface clipping starts, so the surface's own edge
    // does not show in the reflection.
    float clipPlaneOffset = 0.07f;
    float farClipPlane = 1000.0f;
    int cullingMask = ~0;
};

// Renders `reflection` once with the view of `viewer` mirrored in the
// plane, and the near plane on the mirror, so nothing behind the surface
// shows. The reflection camera keeps the mirrored view and oblique
// projection it rendered with (read them for tests); its position, far
// plane and culling mask are put back.
void RenderPlanarReflection(const Camera& viewer, Camera& reflection, const PlanarReflectionDef& def);

// Where a surface's box lies in `viewer`'s viewport (0..1 each way): the
// texture region of a reflection drawn with that viewer's view.
struct ScreenRegion {
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
    bool valid = false;  // false when the box covers no area on screen
};
ScreenRegion ViewportRegionOf(const Camera& viewer, const Bounds& box);

}  // namespace eng
