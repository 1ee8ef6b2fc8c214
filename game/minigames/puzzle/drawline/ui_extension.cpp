#include "game/minigames/puzzle/drawline/ui_extension.h"

namespace GameDrawLine {

void UIExtension::SetSize(eng::RectTransform& rect, glm::vec2 newSize) {
    // Moving the lower-left edge by -d * pivot and the upper-right one by
    // d * (1 - pivot) grows the size by d and leaves the pivot in place.
    const eng::Rect current = rect.rect();
    rect.sizeDelta += newSize - glm::vec2(current.width, current.height);
}

}  // namespace GameDrawLine
