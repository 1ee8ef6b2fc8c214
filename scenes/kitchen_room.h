// The kitchen's feeding corner: the mouth zone at the pet's mouth, the three
// food slots in front of it with their count badges, the carousel arrows
// and the empty-stock sign.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/color.h"

namespace eng {
class GameObject;
class TextMesh;
class Transform;
}  // namespace eng
class MouseZoon;

MouseZoon* BuildKitchenFeeding(eng::Transform* room, eng::GameObject* petRoot);

// A text facing the kitchen camera (the feeding corner and the food shop).
eng::TextMesh* KitchenText(eng::Transform* parent, const char* name, glm::vec3 pos, const std::string& text,
                           float size, eng::Color color);
