// UISprite: a retained-mode widget showing a sprite of an atlas by name, or
// the widget's colour when the atlas has no such sprite (logged once per
// name). A Filled sprite shows only `fillAmount` of itself, which is how bars
// fill; Sliced and Tiled sprites draw as Simple ones.
#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "engine/ui/ui_widget.h"

namespace eng {

class UISprite : public UIWidget {
    PG_COMPONENT(UISprite, UIWidget)
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial360 };

    AtlasPtr atlas;
    std::string spriteName;
    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1.0f;  // 0..1, used by Filled sprites
    bool invert = false;      // fill from the right (top) instead of the left (bottom)

    // The atlas entry for spriteName, or null.
    const Sprite* GetAtlasSprite() const;
    void Draw(Canvas2D& canvas, const WidgetPaint& paint) override;
};

// Draws a sprite (texture or placeholder) filling `local`, with the fill
// rules of both toolkits. Shared by UISprite and Image.
void DrawSpriteQuad(Canvas2D& canvas, const glm::mat4& toScreen, const Rect& local, const Sprite* sprite,
                    Color color, float pixelsPerUnit, bool filled, int fillKind, float fillAmount,
                    bool fromEnd, bool clockwise, ui_internal::TextLayoutCache* labelLayout = nullptr);

}  // namespace eng
