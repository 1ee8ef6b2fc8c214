/*
 * Draws a sprite, or a plain coloured quad when there is none, with optional partial fill.
 * UISprite::Draw looks the sprite up in the atlas, combines widget and panel alpha, and passes
 * everything to DrawSpriteQuad. That function first cuts the rectangle and texture source to the
 * fill amount, then takes one of two paths: a texture, or a rounded rectangle with extra shapes
 * and a label. A partial radial fill leaves earlier, on a path of its own.
 */
#include "engine/ui/ui_sprite.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/log/log.h"
#include "engine/ui/internal/draw_util.h"

namespace eng {

using namespace ui_internal;

// fillKind is 0 for horizontal, 1 for vertical and 2 for radial; fromEnd serves the first two and
// clockwise the last.
void DrawSpriteQuad(Canvas2D& canvas, const glm::mat4& m, const Rect& local, const Sprite* sprite, Color color,
                    float pixelsPerUnit, bool filled, int fillKind, float fillAmount, bool fromEnd, bool clockwise,
                    TextLayoutCache* labelLayout) {
    const Color tint = color;
    if (sprite) color = color * Color(sprite->color.r, sprite->color.g, sprite->color.b, sprite->color.a);
    // The tests are written as negated comparisons so that NaN alpha or sizes also end here.
    if (!(color.a > 0.0f) || !(local.width > 0.0f) || !(local.height > 0.0f)) return;
    const Rgba rgba = ToRgba(color);
    const Texture2D* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    std::optional<RectI> src;
    if (tex) src = sprite->rect ? *sprite->rect : RectI{0, 0, tex->width(), tex->height()};

    Rect r = local;
    const float amount = std::clamp(fillAmount == fillAmount ? fillAmount : 0.0f, 0.0f, 1.0f);
    // A full amount skips the cutting, so a full radial sprite is drawn like an unfilled one,
    // texture included.
    if (filled && amount < 1.0f) {
        if (!(amount > 0.0f)) return;
        if (fillKind == 2) {
            // Radial fills show the placeholder shape (textures as their tint).
            FillLocalRadial(canvas, m, local, amount, clockwise, rgba);
            return;
        }
        if (fillKind == 0) {
            r.width = local.width * amount;
            if (fromEnd) r.x = local.xMax() - r.width;
            if (src) {
                // The source is cut by the same share as the rectangle, so the image is cropped
                // and not squeezed. A 64 texel width at 0.25 keeps 16, and fromEnd moves the start
                // by 48. At least one texel remains.
                const int w = std::max(1, static_cast<int>(std::lround(src->w * amount)));
                if (fromEnd) src->x += src->w - w;
                src->w = w;
            }
        } else {
            r.height = local.height * amount;
            if (fromEnd) r.y = local.yMax() - r.height;
            if (src) {
                // Texture rows run top to bottom while local y runs up.
                const int h = std::max(1, static_cast<int>(std::lround(src->h * amount)));
                // A fill from the bottom keeps the last texture rows, so the start moves down
                // unless filling from the end.
                if (!fromEnd) src->y += src->h - h;
                src->h = h;
            }
        }
    }
    if (tex) {
        DrawLocalTexture(canvas, m, r, *tex, src, rgba);
        return;
    }
    // Based on the uncut rectangle, so the corner radius passed on stays the same while a bar
    // fills.
    const float radius = sprite ? std::clamp(sprite->cornerRadius, 0.0f, 0.5f) * std::min(local.width, local.height) : 0.0f;
    FillLocalRect(canvas, m, r, rgba, radius);
    // A partly filled bar shows its plain shape only.
    if (sprite && !(filled && amount < 1.0f)) {
        for (const SpriteShape& part : sprite->shapes) {
            // Parts take the widget's tint, not the sprite's own colour.
            const Color pc = tint * Color(part.color.r, part.color.g, part.color.b, part.color.a);
            if (!(pc.a > 0.0f)) continue;
            // Part rectangles are fractions of the whole: x 0.25 and width 0.5 on a quad from -50,
            // 100 wide, give x -25 and width 50.
            const Rect pr{local.x + part.rect.x * local.width, local.y + part.rect.y * local.height,
                          part.rect.z * local.width, part.rect.w * local.height};
            if (!(pr.width > 0.0f) || !(pr.height > 0.0f)) continue;
            const float pradius = std::clamp(part.cornerRadius, 0.0f, 0.5f) * std::min(pr.width, pr.height);
            FillLocalRect(canvas, m, pr, ToRgba(pc), pradius);
        }
    }
    // Textured sprites have returned by now, so a label shows on untextured ones only. Its box is
    // the whole quad even when the fill is partial.
    if (sprite && !sprite->label.empty()) {
        const RectF box = ScreenBounds(m, local);
        TextBlock tb;
        // The text takes 45% of the box height in pixels, capped at 40 layout units: a 40 pixel
        // box gives 18.
        tb.size = std::max(1, static_cast<int>(std::min(box.h * 0.45f, 40.0f * pixelsPerUnit)));
        glm::vec4 lc = sprite->labelColor;
        // Ties the label to the quad's final alpha, so both fade together.
        lc.a *= color.a;
        tb.color = ToRgba(lc);
        tb.hAlign = 1;
        tb.vAlign = 1;
        tb.shrinkToFit = true;
        const RectF labelBox{box.x + 2, box.y, box.w - 4, box.h};
        if (labelLayout) DrawTextBlock(canvas, labelBox, sprite->label, tb, *labelLayout);
        else DrawTextBlock(canvas, labelBox, sprite->label, tb);
    }
}

const Sprite* UISprite::GetAtlasSprite() const {
    if (!atlas || spriteName.empty()) return nullptr;
    return atlas->GetSprite(spriteName);
}

void UISprite::Draw(Canvas2D& canvas, const WidgetPaint& paint) {
    // A null result still draws: the quad then appears in the widget's colour alone.
    const Sprite* s = GetAtlasSprite();
    if (!s && atlas && !spriteName.empty()) {
        // Once per name: a builder that forgot an entry gets told, the frame does not.
        static std::set<std::string> warned;
        if (warned.insert(atlas->name + "/" + spriteName).second)
            Log::Warning("UISprite: atlas \"" + atlas->name + "\" has no sprite \"" + spriteName + "\"");
    }
    Color c = drawColor();
    c.a *= paint.alpha;
    const int kind = fillDirection == FillDirection::Horizontal ? 0 : fillDirection == FillDirection::Vertical ? 1 : 2;
    // One flag serves both fill families: invert starts a straight fill from the far end and makes
    // a radial one run anticlockwise.
    DrawSpriteQuad(canvas, paint.toScreen, localRect(), s, c, paint.pixelsPerUnit, type == Type::Filled, kind, fillAmount,
                   invert, !invert, &textLayout());
}

}  // namespace eng
