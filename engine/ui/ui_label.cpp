/*
 * Turns a label's text and settings into a TextBlock and draws it in the widget's screen
 * rectangle. Font size goes from layout units to pixels on the way in, and measured extents go
 * back to layout units on the way out. The resizing modes write those extents into the widget's
 * own width and height during Draw, so drawing changes the state that later layout reads.
 */
#include "engine/ui/ui_label.h"

#include <cmath>

#include "engine/ui/internal/draw_util.h"

namespace eng {

using namespace ui_internal;

namespace {
// Maps a pivot to an alignment index: below 0.25 gives 0, above 0.75 gives 2, and the rest, such
// as 0.5, gives 1.
int AlignOf(float pivot) { return pivot < 0.25f ? 0 : pivot > 0.75f ? 2 : 1; }
}

glm::vec2 UILabel::printedSize() const {
    // Must agree with Draw, where ResizeFreely is the one mode that leaves tb.wrap unset.
    const bool wraps = overflow != Overflow::ResizeFreely;
    return MeasureBlock(MeasureCanvas(), text, fontSize, bold, wraps ? width : 0.0f);
}

void UILabel::Draw(Canvas2D& canvas, const WidgetPaint& paint) {
    // This also skips the resizing below, so a resizing label whose text is cleared keeps its last
    // width and height.
    if (text.empty()) return;
    Color c = drawColor();
    c.a *= paint.alpha;
    const float ppu = paint.pixelsPerUnit > 0 ? paint.pixelsPerUnit : 1.0f;
    TextBlock tb;
    // A fontSize of 16 at 1.5 pixels per unit gives 24; the minimum of 1 keeps tiny scales from
    // asking for size 0.
    tb.size = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
    tb.color = ToRgba(c);
    tb.bold = bold;
    tb.hAlign = alignment == Alignment::Automatic ? AlignOf(pivotOffset.x)
                : alignment == Alignment::Left    ? 0
                : alignment == Alignment::Center  ? 1
                                                  : 2;
    // Flipped against the horizontal case because local y runs up: a pivot y of 1 gives 0, and 0
    // gives 2.
    tb.vAlign = 2 - AlignOf(pivotOffset.y);
    RectF box = ScreenBounds(paint.toScreen, localRect());
    switch (overflow) {
        case Overflow::ShrinkContent:
            tb.wrap = true;
            tb.shrinkToFit = true;
            break;
        case Overflow::ClampContent:
            tb.wrap = true;
            tb.dropOverflowLines = true;
            break;
        case Overflow::ResizeFreely: {
            // The widget takes the text's size; the layout shows it from the next frame.
            const glm::vec2 m = textLayout().Get(canvas, text, tb, box).extent;
            width = m.x / ppu;
            height = m.y / ppu;
            break;
        }
        // The width stays as set because it is what the text wraps against; only the height
        // follows the text.
        case Overflow::ResizeHeight: {
            tb.wrap = true;
            const glm::vec2 m = textLayout().Get(canvas, text, tb, box).extent;
            height = m.y / ppu;
            break;
        }
    }
    DrawTextBlock(canvas, box, text, tb, textLayout());
}

}  // namespace eng
