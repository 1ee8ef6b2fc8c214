// A ray in world space, shared by cameras (rays through screen points) and
// the physics queries that take them.
#pragma once

#include <glm/glm.hpp>

namespace eng {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
