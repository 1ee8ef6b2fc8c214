// UITexture: a retained-mode widget showing a whole texture stretched over its
// rectangle, tinted by its colour. Without a texture it draws nothing.
#pragma once

#include "engine/ui/texture2d.h"
#include "engine/ui/ui_widget.h"

namespace eng {

class UITexture : public UIWidget {
    PG_COMPONENT(UITexture, UIWidget)
public:
    TexturePtr mainTexture;

    void Draw(Canvas2D& canvas, const WidgetPaint& paint) override;
};

}  // namespace eng
