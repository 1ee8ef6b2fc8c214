#include "engine/ui/widget.h"

#include "engine/ui/internal/draw_util.h"

namespace eng {

RectF Widget::screenRect() const {
    if (!laidOut_) return {};
    return ui_internal::ScreenBounds(paint_.toScreen, localRect());
}

}  // namespace eng
