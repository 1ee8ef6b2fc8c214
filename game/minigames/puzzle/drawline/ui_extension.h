// Resizes a canvas rectangle to a new size around its pivot.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/rect_transform.h"

namespace GameDrawLine {

struct UIExtension {
    static void SetSize(eng::RectTransform& rect, glm::vec2 newSize);
};

}  // namespace GameDrawLine
