// UILabel: text of the retained-mode toolkit inside its widget rectangle.
// By default long text wraps and shrinks to fit (ShrinkContent); the pivot
// decides the vertical placement and, with Automatic alignment, the
// horizontal one.
#pragma once

#include <string>

#include "engine/ui/ui_widget.h"

namespace eng {

class UILabel : public UIWidget {
    PG_COMPONENT(UILabel, UIWidget)
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment { Automatic, Left, Center, Right };

    std::string text;
    int fontSize = 16;  // layout units
    bool bold = false;
    Overflow overflow = Overflow::ShrinkContent;
    Alignment alignment = Alignment::Automatic;

    // Size of the text in layout units at the label's font size.
    glm::vec2 printedSize() const;
    void Draw(Canvas2D& canvas, const WidgetPaint& paint) override;
};

}  // namespace eng
