#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/internal/draw_util.h"
#include "engine/ui/ui_sprite.h"

namespace eng {

using namespace ui_internal;

RectTransform* Graphic::rectTransform() const {
    if (RectTransform* rt = rect_.get()) return rt;
    rect_ = GetComponent<RectTransform>();
    return rect_.get();
}

Canvas* Graphic::canvas() const { return canvas_.Get(gameObject()); }

Rect Graphic::localRect() const {
    auto* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

void Graphic::OnCreate() { RectTransform::Of(gameObject()); }

void Image::Draw(Canvas2D& canvas, const WidgetPaint& paint) {
    Color c = drawColor();
    c.a *= paint.alpha;
    Rect r = localRect();
    if (preserveAspect && sprite && sprite->texture) {
        const float tw = sprite->rect ? static_cast<float>(sprite->rect->w) : static_cast<float>(sprite->texture->width());
        const float th = sprite->rect ? static_cast<float>(sprite->rect->h) : static_cast<float>(sprite->texture->height());
        if (tw > 0 && th > 0 && r.width > 0 && r.height > 0) {
            const float aspect = tw / th;
            if (r.width / r.height > aspect) {
                const float w = r.height * aspect;
                r.x += (r.width - w) / 2;
                r.width = w;
            } else {
                const float h = r.width / aspect;
                r.y += (r.height - h) / 2;
                r.height = h;
            }
        }
    }
    const int kind = fillMethod == FillMethod::Horizontal ? 0 : fillMethod == FillMethod::Vertical ? 1 : 2;
    DrawSpriteQuad(canvas, paint.toScreen, r, sprite.get(), c, paint.pixelsPerUnit, type == Type::Filled, kind,
                   fillAmount, fillOrigin == 1, fillClockwise, &textLayout());
}

void RawImage::Draw(Canvas2D& canvas, const WidgetPaint& paint) {
    Color c = drawColor();
    c.a *= paint.alpha;
    const Rect r = localRect();
    if (!texture) {
        FillLocalRect(canvas, paint.toScreen, r, ToRgba(c));
        return;
    }
    const float W = static_cast<float>(texture->width()), H = static_cast<float>(texture->height());
    const float u0 = std::clamp(uvRect.x, 0.0f, 1.0f), u1 = std::clamp(uvRect.x + uvRect.width, 0.0f, 1.0f);
    const float v0 = std::clamp(uvRect.y, 0.0f, 1.0f), v1 = std::clamp(uvRect.y + uvRect.height, 0.0f, 1.0f);
    if (!(u1 > u0) || !(v1 > v0)) return;
    RectI src{static_cast<int>(std::lround(u0 * W)), static_cast<int>(std::lround((1.0f - v1) * H)), 0, 0};
    src.w = std::max(1, static_cast<int>(std::lround(u1 * W)) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround((1.0f - v0) * H)) - src.y);
    DrawLocalTexture(canvas, paint.toScreen, r, *texture, src, ToRgba(c));
}

glm::vec2 Text::preferredSize() const {
    const bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    const float wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? localRect().width : 0.0f;
    return MeasureBlock(MeasureCanvas(), text, fontSize, bold, wrapWidth);
}

void Text::Draw(Canvas2D& canvas, const WidgetPaint& paint) {
    if (text.empty()) return;
    Color c = drawColor();
    c.a *= paint.alpha;
    const float ppu = paint.pixelsPerUnit > 0 ? paint.pixelsPerUnit : 1.0f;
    TextBlock tb;
    const int units = resizeTextForBestFit ? resizeTextMaxSize : fontSize;
    tb.size = std::max(1, static_cast<int>(std::lround(units * ppu)));
    tb.color = ToRgba(c);
    tb.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    tb.hAlign = HAlignOf(alignment);
    tb.vAlign = VAlignOf(alignment);
    tb.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    tb.dropOverflowLines = verticalOverflow == VerticalWrapMode::Truncate;
    tb.shrinkToFit = resizeTextForBestFit;
    tb.minSize = std::max(1, static_cast<int>(std::lround(resizeTextMinSize * ppu)));
    DrawTextBlock(canvas, ScreenBounds(paint.toScreen, localRect()), text, tb, textLayout());
}

}  // namespace eng
