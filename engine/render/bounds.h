// An axis-aligned box in world space (renderer and collider bounds).
#pragma once

#include <glm/glm.hpp>

namespace eng {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size

    // A default box is the single point at the origin, not an empty set. Encapsulating (4, 4, 4)
    // into it gives a box from 0 to 4, so a union that must leave the origin out has to start from
    // a box at its first point.
    Bounds() = default;
    Bounds(const glm::vec3& c, const glm::vec3& size) : center(c), extents(size * 0.5f) {}

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    void SetMinMax(const glm::vec3& lo, const glm::vec3& hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    void Encapsulate(const glm::vec3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        SetMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
    }
    bool Contains(const glm::vec3& p) const {
        return glm::all(glm::lessThanEqual(min(), p)) && glm::all(glm::lessThanEqual(p, max()));
    }
    // The tests are inclusive, so boxes that share just a face intersect.
    bool Intersects(const Bounds& b) const {
        return glm::all(glm::lessThanEqual(min(), b.max())) && glm::all(glm::lessThanEqual(b.min(), max()));
    }
};

}  // namespace eng
