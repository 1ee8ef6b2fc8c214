// Graphics of the canvas interface: Image (a sprite or a plain colour, with
// fill amount and method), RawImage (a texture region) and Text. Each fills
// its object's RectTransform rectangle (added with the graphic when missing)
// and takes the pointer while raycastTarget is set.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_style.h"
#include "engine/ui/widget.h"

namespace eng {

class Canvas;

class Graphic : public Widget {
    PG_COMPONENT(Graphic, Widget)
public:
    Graphic() { raycastTarget = true; }
    RectTransform* rectTransform() const;
    // The canvas above, or null.
    Canvas* canvas() const;
    Rect localRect() const override;
    void OnCreate() override;

    // Colour drawn: colour times the selectable's state tint.
    Color drawColor() const { return color * stateTint; }

private:
    mutable Ptr<RectTransform> rect_;  // found once: hit tests and drawing ask each frame
    mutable CachedInParent<Canvas> canvas_;
};

class Image : public Graphic {
    PG_COMPONENT(Image, Graphic)
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    SpritePtr sprite;  // none: a plain rectangle in the colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;  // 0..1, used by Filled images
    bool fillClockwise = true;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top
    bool preserveAspect = false;

    void Draw(Canvas2D& canvas, const WidgetPaint& paint) override;
};

class RawImage : public Graphic {
    PG_COMPONENT(RawImage, Graphic)
public:
    TexturePtr texture;      // none: a plain rectangle in the colour
    Rect uvRect{0, 0, 1, 1};  // region of the texture, 0..1, y up from the bottom

    void Draw(Canvas2D& canvas, const WidgetPaint& paint) override;
};

class Text : public Graphic {
    PG_COMPONENT(Text, Graphic)
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text() { color = Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1.0f); }

    std::string text;
    int fontSize = 14;  // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Size of the text in canvas units, wrapped at the rectangle's width when wrapping.
    glm::vec2 preferredSize() const;
    void Draw(Canvas2D& canvas, const WidgetPaint& paint) override;
};

}  // namespace eng
