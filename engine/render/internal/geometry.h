// Small helpers shared by the renderers.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/bounds.h"

namespace eng::render_internal {

// World box of a local box under a matrix.
inline Bounds TransformBounds(const glm::mat4& m, const Bounds& local) {
    const glm::vec3 lo = local.min(), hi = local.max();
    Bounds out(glm::vec3(m * glm::vec4(lo, 1.0f)), glm::vec3(0.0f));
    for (int i = 1; i < 8; ++i) {
        const glm::vec3 p((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        out.Encapsulate(glm::vec3(m * glm::vec4(p, 1.0f)));
    }
    return out;
}

}  // namespace eng::render_internal
