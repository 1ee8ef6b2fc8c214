// UIWidget: a rectangle of the retained-mode toolkit with a depth, a colour
// and alpha (inherited by the widgets below it), a size, a pivot, and
// optional anchors that tie its four sides to the parent widget or to the
// screen edges. A plain UIWidget draws nothing; it is a container.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/widget.h"

namespace eng {

class UIPanel;

class UIWidget : public Widget {
    PG_COMPONENT(UIWidget, Widget)
public:
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
    enum class AnchorTarget { None, Parent, Screen };
    // A side sits at `relative` (0..1) across the target plus `absolute` units.
    struct AnchorPoint {
        float relative = 0.0f;
        float absolute = 0.0f;
    };

    int depth = 0;
    float width = 100.0f;
    float height = 100.0f;
    glm::vec2 pivotOffset{0.5f, 0.5f};  // 0..1 from the bottom-left corner

    AnchorTarget anchorTarget = AnchorTarget::None;
    AnchorPoint leftAnchor{0.0f, 0.0f};
    AnchorPoint rightAnchor{1.0f, 0.0f};
    AnchorPoint bottomAnchor{0.0f, 0.0f};
    AnchorPoint topAnchor{1.0f, 0.0f};

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    void SetPivot(Pivot p);
    Pivot pivot() const;
    // Anchors all four sides to the target, `absolute` offsets in units
    // (sides at the target's edges: relative 0, 0, 1, 1).
    void SetAnchor(AnchorTarget target, float left, float bottom, float right, float top);
    void SetDimensions(float w, float h) {
        width = w;
        height = h;
    }

    Rect localRect() const override;
    void Draw(Canvas2D&, const WidgetPaint&) override {}

    // The nearest panel above, or null.
    UIPanel* panel() const;
    // Drawn at all: enabled, active, and not faded out.
    bool isVisible() const;
    // Layout step: places the widget by its anchors inside `target` (a rect
    // in the parent's space). Engine use.
    void ApplyAnchors(const Rect& target);

    // Colour drawn: colour times the button state tint.
    Color drawColor() const { return color * stateTint; }
};

}  // namespace eng
