// Placeholder 3D furniture while no models exist: flat-coloured primitives.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/render/mesh.h"

namespace placeholder {

// A primitive of `scale` at `pos` in `parent`'s space (world space when
// `parent` is null), tinted `color`.
eng::GameObject* Shape(eng::Transform* parent, eng::PrimitiveType type, const std::string& name, glm::vec3 pos,
                       glm::vec3 scale, const eng::Color& color);

}  // namespace placeholder
