/*
 * Refreshes both end colours from the object's tweens, then colours the vertices.
 */
#include "game/core/util/x_gradient.h"

#include "engine/core/game_object.h"
#include "game/core/util/x_tweener.h"

void XGradient::ModifyMesh(std::vector<eng::UIVertex>& vertices) {
    if (auto* tint = GetComponent<XTweenColor>()) topColor = tint->value;
    // Read after the colour tween, so this alpha replaces the one just copied.
    if (auto* fade = GetComponent<XTweenAlpha>()) {
        topColor.a = fade->value;
        bottomColor.a = fade->value;
    }
    if (isActiveAndEnabled()) eng::VerticalGradient(vertices, topColor, bottomColor);
}
