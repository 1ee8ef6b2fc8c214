/*
 * Draws images, raw textures and texts into their object's rectangle. Each Draw multiplies the
 * tinted colour's alpha by the alpha handed down in WidgetPaint, then works in local units and
 * leaves the way to the screen to paint.toScreen. Simple images and raw images first offer
 * themselves to DrawWithEffects, and take the ordinary path only when it reports that there are no
 * effects to apply.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/internal/draw_util.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/ui_sprite.h"

namespace eng {

using namespace ui_internal;

RectTransform* Graphic::rectTransform() const {
    // Only a found transform is remembered; after a miss, or once the transform is gone, the next
    // call searches again.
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

namespace {
constexpr int kGradientStrips = 24;

// Draws the rectangle through the object's mesh effects; false when it has none.
// A plain rectangle is drawn as its recoloured quad; a texture as horizontal
// strips, each tinted by the quad's colour at its height.
bool DrawWithEffects(const GameObject* go, Canvas2D& canvas, const glm::mat4& m, const Rect& r, const Color& c,
                     const Texture2D* tex, std::optional<RectI> src) {
    const std::vector<MeshEffect*> effects = MeshEffectsOf(go);
    if (effects.empty() || !(r.width > 0) || !(r.height > 0)) return false;
    std::vector<UIVertex> quad = QuadVertices(r, c);
    // Effects run in list order on the same vertices, so each one sees what the one before it
    // made.
    for (MeshEffect* e : effects) e->ModifyMesh(quad);
    // An effect that leaves fewer than four vertices hides the graphic; returning true keeps the
    // caller from drawing the plain version.
    if (quad.size() < 4) return true;
    if (!tex) {
        auto vertex = [&](const UIVertex& v) {
            const glm::vec2 p = MapPoint(m, v.position);
            return ColorVertex{{p.x, p.y}, ToRgba(v.color)};
        };
        // The first four vertices form two triangles that share the edge from 0 to 2.
        const Triangle tris[2] = {{{vertex(quad[0]), vertex(quad[1]), vertex(quad[2])}},
                                  {{vertex(quad[0]), vertex(quad[2]), vertex(quad[3])}}};
        canvas.FillTriangles(tris);
        return true;
    }
    const RectI whole = src ? *src : RectI{0, 0, tex->width(), tex->height()};
    for (int i = 0; i < kGradientStrips; ++i) {
        const float h0 = static_cast<float>(i) / kGradientStrips, h1 = static_cast<float>(i + 1) / kGradientStrips;
        const Rect strip{r.x, r.y + r.height * h0, r.width, r.height * (h1 - h0)};
        // Texel rows run top to bottom; local heights bottom to top.
        const int y0 = whole.y + static_cast<int>(std::lround(whole.h * (1.0f - h1)));
        // Both edges are rounded from the same fractions as the neighbouring strips, so no texel
        // row is used twice or lost: with 48 rows, strip 0 takes rows 46 to 48 and strip 1 takes
        // 44 to 46.
        const int y1 = whole.y + static_cast<int>(std::lround(whole.h * (1.0f - h0)));
        if (y1 <= y0) continue;
        DrawLocalTexture(canvas, m, strip, *tex, RectI{whole.x, y0, whole.w, y1 - y0},
                         ToRgba(QuadColorAt(quad, (h0 + h1) / 2)));
    }
    return true;
}
}  // namespace

void Image::Draw(Canvas2D& canvas, const WidgetPaint& paint) {
    Color c = drawColor();
    c.a *= paint.alpha;
    Rect r = localRect();
    if (preserveAspect && sprite && sprite->texture) {
        const float tw = sprite->rect ? static_cast<float>(sprite->rect->w) : static_cast<float>(sprite->texture->width());
        const float th = sprite->rect ? static_cast<float>(sprite->rect->h) : static_cast<float>(sprite->texture->height());
        if (tw > 0 && th > 0 && r.width > 0 && r.height > 0) {
            const float aspect = tw / th;
            // The longer side is cut and the rest centred: a square sprite in a 200x100 rectangle
            // is drawn 100x100, moved 50 to the right.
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
    // Effects apply to Simple images only; the other types go on to DrawSpriteQuad. Without a
    // sprite the effects recolour a plain rectangle.
    if (type == Type::Simple && DrawWithEffects(gameObject(), canvas, paint.toScreen, r,
                                                c, sprite ? sprite->texture.get() : nullptr,
                                                sprite ? sprite->rect : std::nullopt))
        return;
    // DrawSpriteQuad takes the method as a number: 0 horizontal, 1 vertical, 2 for the radial
    // ones.
    const int kind = fillMethod == FillMethod::Horizontal ? 0 : fillMethod == FillMethod::Vertical ? 1 : 2;
    DrawSpriteQuad(canvas, paint.toScreen, r, sprite.get(), c, paint.pixelsPerUnit, type == Type::Filled, kind,
                   fillAmount, fillOrigin == 1, fillClockwise, &textLayout());
}

void RawImage::Draw(Canvas2D& canvas, const WidgetPaint& paint) {
    Color c = drawColor();
    c.a *= paint.alpha;
    const Rect r = localRect();
    if (!texture) {
        if (DrawWithEffects(gameObject(), canvas, paint.toScreen, r, c, nullptr, std::nullopt)) return;
        FillLocalRect(canvas, paint.toScreen, r, ToRgba(c));
        return;
    }
    const float W = static_cast<float>(texture->width()), H = static_cast<float>(texture->height());
    // Parts of the region outside the texture are cut off, not repeated, and what remains fills
    // the whole rectangle: x -0.5 with width 1 leaves 0 to 0.5.
    const float u0 = std::clamp(uvRect.x, 0.0f, 1.0f), u1 = std::clamp(uvRect.x + uvRect.width, 0.0f, 1.0f);
    const float v0 = std::clamp(uvRect.y, 0.0f, 1.0f), v1 = std::clamp(uvRect.y + uvRect.height, 0.0f, 1.0f);
    if (!(u1 > u0) || !(v1 > v0)) return;
    // Regions count up from the bottom but texel rows count down from the top, so the upper edge
    // v1 gives the first row: v from 0.25 to 1 on a texture 100 high is row 0 with height 75.
    RectI src{static_cast<int>(std::lround(u0 * W)), static_cast<int>(std::lround((1.0f - v1) * H)), 0, 0};
    // Sizes are taken between rounded edges, not rounded by themselves, so regions that touch in
    // uvRect terms also touch in texels. A very thin region still gets one texel.
    src.w = std::max(1, static_cast<int>(std::lround(u1 * W)) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround((1.0f - v0) * H)) - src.y);
    if (DrawWithEffects(gameObject(), canvas, paint.toScreen, r, c, texture.get(), src)) return;
    DrawLocalTexture(canvas, paint.toScreen, r, *texture, src, ToRgba(c));
}

glm::vec2 Text::preferredSize() const {
    const bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    const float wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? localRect().width : 0.0f;
    // Measuring at the unscaled fontSize keeps the result in canvas units; the best-fit settings
    // play no part in it.
    return MeasureBlock(MeasureCanvas(), text, fontSize, bold, wrapWidth);
}

void Text::Draw(Canvas2D& canvas, const WidgetPaint& paint) {
    if (text.empty()) return;
    Color c = drawColor();
    c.a *= paint.alpha;
    const float ppu = paint.pixelsPerUnit > 0 ? paint.pixelsPerUnit : 1.0f;
    TextBlock tb;
    // Best fit starts from the largest size, with minSize as its lower bound; fontSize is not used
    // then.
    const int units = resizeTextForBestFit ? resizeTextMaxSize : fontSize;
    // The block is laid out in screen bounds, not through the matrix, so the size must carry the
    // scale itself: 14 units at 1.5 pixels per unit become 21.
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
