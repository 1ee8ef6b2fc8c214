// Widget: the drawable, hit-testable base that both interface toolkits share.
// Retained-mode widgets (UIWidget and its sprites and labels) and canvas
// graphics (Image, RawImage, Text) derive from it, so one tree walk lays them
// out, draws them in order and answers which one is under the pointer.
#pragma once

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/input/input.h"
#include "engine/render/canvas2d.h"
#include "engine/render/color.h"

namespace eng {

namespace ui_internal {
class TextLayoutCache;
}

// What the tree walk hands a widget to draw with.
struct WidgetPaint {
    glm::mat4 toScreen{1.0f};  // local units -> screen pixels, y down
    float alpha = 1.0f;        // inherited from panels, canvas groups and parent widgets
    float pixelsPerUnit = 1.0f;
    std::optional<RectI> clip;  // screen pixels
};

class Widget : public Component {
    PG_COMPONENT(Widget, Component)
public:
    Widget();
    ~Widget() override;
    Color color = Color::white;
    // Takes the pointer. Canvas graphics do by default; retained-mode widgets
    // do when set (a collider) or when their object carries a pointer handler.
    bool raycastTarget = false;

    // The widget's rectangle in its object's local space (y up).
    virtual Rect localRect() const = 0;
    // Draws with the walk's paint; the widget applies its own colour.
    virtual void Draw(Canvas2D& canvas, const WidgetPaint& paint) = 0;

    // Screen rectangle (pixels, y down) of the last layout; empty before one.
    RectF screenRect() const;
    // Local-to-screen matrix of the last layout.
    const glm::mat4& screenMatrix() const { return paint_.toScreen; }
    bool laidOut() const { return laidOut_; }

    // Multiplies the colour while a button shows a state (hover, pressed...).
    Color stateTint = Color::white;

    // Tree walk bookkeeping (engine use).
    void SetPaint(const WidgetPaint& p) {
        paint_ = p;
        laidOut_ = true;
    }
    const WidgetPaint& paint() const { return paint_; }
    // The kept layout of the text the widget draws (engine use).
    ui_internal::TextLayoutCache& textLayout();

private:
    std::unique_ptr<ui_internal::TextLayoutCache> textLayout_;
    WidgetPaint paint_;
    bool laidOut_ = false;
};

}  // namespace eng
