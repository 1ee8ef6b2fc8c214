/*
 * Creates a widget's text layout cache on first use and computes screen bounds from the last
 * layout's paint.
 */
#include "engine/ui/widget.h"

#include "engine/ui/internal/draw_util.h"

namespace eng {

// Defined here because the header only forward-declares TextLayoutCache, and unique_ptr needs the
// full type to delete it.
Widget::Widget() = default;
Widget::~Widget() = default;

ui_internal::TextLayoutCache& Widget::textLayout() {
    if (!textLayout_) textLayout_ = std::make_unique<ui_internal::TextLayoutCache>();
    return *textLayout_;
}

RectF Widget::screenRect() const {
    if (!laidOut_) return {};
    return ui_internal::ScreenBounds(paint_.toScreen, localRect());
}

}  // namespace eng
