/*
 * Draws a texture by wrapping it in a temporary Sprite for the shared quad routine, with filling
 * off and the inherited alpha applied.
 */
#include "engine/ui/ui_texture.h"

#include "engine/ui/sprite.h"
#include "engine/ui/ui_sprite.h"

namespace eng {

void UITexture::Draw(Canvas2D& canvas, const WidgetPaint& paint) {
    if (!mainTexture) return;
    Sprite whole;
    whole.texture = mainTexture;
    Color c = drawColor();
    c.a *= paint.alpha;
    DrawSpriteQuad(canvas, paint.toScreen, localRect(), &whole, c, paint.pixelsPerUnit, false, 0, 1.0f, false, true);
}

}  // namespace eng
