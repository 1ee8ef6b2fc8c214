/*
 * Turns a sprite into one world-space quad for the draw list. Corners derives the quad from
 * worldSize, the pivot and the transform, and both bounds and Collect use it, so culling and
 * drawing agree. A sprite without a texture may also get a label, sized from the quad's projected
 * edges.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/internal/draw_list.h"

namespace eng {

namespace {

// Needs a texture. A rect with a zero or negative side counts as the whole texture.
RectI Region(const Sprite& s) {
    const RectI whole{0, 0, s.texture->width(), s.texture->height()};
    return s.rect && s.rect->w > 0 && s.rect->h > 0 ? *s.rect : whole;
}

// bl, br, tr, tl in world space.
void Corners(const SpriteRenderer& r, glm::vec3 out[4]) {
    const glm::vec2 size = r.worldSize();
    // With width 2, pivot 0.5 spans -1..1 and pivot 0 spans 0..2, so the transform's origin sits
    // on the pivot.
    const float x0 = -r.pivot.x * size.x, x1 = x0 + size.x;
    const float y0 = -r.pivot.y * size.y, y1 = y0 + size.y;
    const glm::mat4& m = r.transform()->localToWorldMatrix();
    out[0] = glm::vec3(m * glm::vec4(x0, y0, 0, 1));
    out[1] = glm::vec3(m * glm::vec4(x1, y0, 0, 1));
    out[2] = glm::vec3(m * glm::vec4(x1, y1, 0, 1));
    out[3] = glm::vec3(m * glm::vec4(x0, y1, 0, 1));
}

Color FromVec(const glm::vec4& v) { return {v.r, v.g, v.b, v.a}; }

}  // namespace

glm::vec2 SpriteRenderer::worldSize() const {
    if (!sprite || !sprite->texture) return size;
    const RectI r = Region(*sprite);
    // A region of 200 by 100 pixels at 100 per unit is 2 by 1 units.
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return {r.w / ppu, r.h / ppu};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Bounds(transform()->position(), glm::vec3(0));
    glm::vec3 c[4];
    Corners(*this, c);
    // Starts from a corner, not from the origin, which may lie outside the quad.
    Bounds b(c[0], glm::vec3(0));
    for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
    return b;
}

void SpriteRenderer::Collect(render_internal::DrawList& list) {
    if (!sprite) return;
    Color tint = color;
    if (const auto& m = sharedMaterial()) tint = tint * m->color;
    if (!sprite->texture) tint = tint * FromVec(sprite->color);
    if (tint.a <= 0) return;
    glm::vec3 c[4];
    Corners(*this, c);
    // One fog value for the whole quad, taken at its middle.
    tint = render_internal::Fog::Current(list.view).Apply(tint, (c[0] + c[2]) * 0.5f);
    const RectI region = sprite->texture ? Region(*sprite) : RectI{};
    const auto depth = list.Quad(c, sprite->texture, region, tint, flipX, flipY, false);
    if (!depth || sprite->texture || sprite->label.empty()) return;

    // The placeholder's label, as large as fits.
    const auto& view = list.view;
    const glm::vec4 centre = view.Clip((c[0] + c[2]) * 0.5f);
    if (centre.w <= 1e-6f) return;
    const PointF p[4] = {view.ToCanvas(view.Clip(c[0])), view.ToCanvas(view.Clip(c[1])), view.ToCanvas(view.Clip(c[2])),
                         view.ToCanvas(view.Clip(c[3]))};
    // Measured along the projected bottom and left edges, so a sprite turned on screen keeps its
    // label size.
    const float w = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y), h = std::hypot(p[3].x - p[0].x, p[3].y - p[0].y);
    const float chars = std::max<float>(1.0f, static_cast<float>(sprite->label.size()));
    // A quad of 100 by 40 pixels with 5 characters gives min(18, 30) = 18; with 10 characters, 15.
    const int px = static_cast<int>(std::min(h * 0.45f, w * 1.5f / chars));
    if (px < 6) return;
    TextStyle style;
    style.size = std::min(px, 200);
    style.bold = true;
    style.align = TextAlign::Center;
    Color lc = FromVec(sprite->labelColor);
    lc.a *= tint.a;
    style.color = render_internal::ToRgba(lc);
    const PointF at = view.ToCanvas(centre);
    // Text is placed by its top, so it moves up by about half a line. It shares the quad's depth
    // to sort with it.
    list.Text(sprite->label, {at.x, at.y - style.size * 0.6f}, style, *depth);
}

}  // namespace eng
