/*
 * Stores a list of points and turns it into geometry, one segment at a time. Collect is the entry:
 * it drops lines of fewer than two points, hands over to CollectTextured when the shared material
 * has a usable main texture, and otherwise builds the plain strip itself. The textured path makes
 * world-space quads; the plain path projects both ends first and widens them in canvas pixels.
 * Points are kept as given and go through ToWorld when read for bounds or drawing, so
 * useWorldSpace can change at any time.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/render/internal/draw_list.h"
#include "engine/render/internal/int_text.h"

namespace eng {

namespace {
using render_internal::IntText;
constexpr int kMaxPositions = 1 << 20;
}  // namespace

// A negative count empties the line and one above 1048576 is cut to that; points below the new
// count keep their values.
void LineRenderer::SetPositionCount(int n) { positions_.resize(std::clamp(n, 0, kMaxPositions), glm::vec3(0)); }

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer.SetPosition on " + name() + ": index " + IntText(index) +
                     " outside " + IntText(positionCount()) + " positions");
        return;
    }
    positions_[index] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0);
    return positions_[index];
}

void LineRenderer::SetPositions(std::span<const glm::vec3> points) {
    positions_.assign(points.begin(), points.begin() + std::min<std::size_t>(points.size(), kMaxPositions));
}

glm::vec3 LineRenderer::ToWorld(const glm::vec3& p) const {
    return useWorldSpace ? p : glm::vec3(transform()->localToWorldMatrix() * glm::vec4(p, 1.0f));
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds(transform()->position(), glm::vec3(0));
    Bounds b(ToWorld(positions_[0]), glm::vec3(0));
    for (const auto& p : positions_) b.Encapsulate(ToWorld(p));
    // The points give only the centre line, so the box grows by half the larger width on each
    // side: width 0.2 with multiplier 1 adds 0.1.
    const float w = std::max(startWidth, endWidth) * std::abs(widthMultiplier);
    b.extents += glm::vec3(w * 0.5f);
    return b;
}

// A textured line: each segment a quad across the view, the texture
// stretched once along the whole line (its columns), its rows across the width.
void LineRenderer::CollectTextured(render_internal::DrawList& list, const Material& material) {
    // Needs at least two points and a non-null texture, which Collect has checked: the fractions
    // below divide by n - 1.
    const int n = positionCount();
    const auto& view = list.view;
    const render_internal::Fog fog = render_internal::Fog::Current(view);
    const TexturePtr& tex = material.mainTexture;
    const float texWidth = static_cast<float>(tex->width());
    // The camera's axis in the world: the width runs across it and the segment.
    const glm::vec3 axis(view.view[0][2], view.view[1][2], view.view[2][2]);
    const int segments = loop ? n : n - 1;
    for (int s = 0; s < segments; ++s) {
        const int i = s, j = (s + 1) % n;
        // Fraction along the line. With 4 looped points the segments run 0 to 1/3, 1/3 to 2/3, 2/3
        // to 1, and the closing one 1 to 1; without the special case it would run back from 1 to
        // 0.
        const float ti = float(i) / float(n - 1), tj = loop && j == 0 ? 1.0f : float(j) / float(n - 1);
        const glm::vec3 a = ToWorld(positions_[i]), b = ToWorld(positions_[j]);
        const glm::vec3 across = glm::cross(axis, b - a);
        const float len = glm::length(across);
        // The negated comparison skips NaN too. The length is zero when the segment runs along the
        // camera's axis or its ends coincide.
        if (!(len > 1e-6f) || !std::isfinite(len)) continue;
        const glm::vec3 perp = across / len;
        const float ha = std::abs((startWidth + (endWidth - startWidth) * ti) * widthMultiplier) * 0.5f;
        const float hb = std::abs((startWidth + (endWidth - startWidth) * tj) * widthMultiplier) * 0.5f;
        const glm::vec3 corners[4] = {a - perp * ha, b - perp * hb, b + perp * hb, a + perp * ha};
        // Neighbouring segments round the same fraction, so their columns meet: 64 texels over 4
        // points split at 0, 21, 43 and 64. A segment that rounds to no columns, such as the
        // closing one, still gets one.
        const int x0 = static_cast<int>(std::lround(ti * texWidth));
        const int x1 = static_cast<int>(std::lround(tj * texWidth));
        const RectI region{std::min(x0, tex->width() - 1), 0, std::max(1, x1 - x0), tex->height()};
        const glm::vec3 middle = (a + b) * 0.5f;
        // A quad takes a single tint, so colour and fog are taken at the middle of the segment.
        const Color along = Color::LerpUnclamped(startColor, endColor, (ti + tj) * 0.5f);
        const Color tint = fog.Apply(along * material.color, middle);
        list.Quad(corners, tex, region, tint, false, false, false);
    }
}

void LineRenderer::Collect(render_internal::DrawList& list) {
    const int n = positionCount();
    if (n < 2) return;
    const TexturePtr texture = sharedMaterial() ? sharedMaterial()->mainTexture : nullptr;
    if (texture && texture->width() > 0 && texture->height() > 0) {
        CollectTextured(list, *sharedMaterial());
        return;
    }
    const Color mat = sharedMaterial() ? sharedMaterial()->color : Color::white;
    const auto& view = list.view;
    const render_internal::Fog fog = render_internal::Fog::Current(view);
    const std::uint32_t first = list.BeginGroup();
    float depthSum = 0;
    int depthCount = 0;
    const int segments = loop ? n : n - 1;
    for (int s = 0; s < segments; ++s) {
        const int i = s, j = (s + 1) % n;
        const float ti = float(i) / float(n - 1), tj = loop && j == 0 ? 1.0f : float(j) / float(n - 1);
        const glm::vec3 wa3 = ToWorld(positions_[i]), wb3 = ToWorld(positions_[j]);
        const glm::vec4 a = view.Clip(wa3);
        const glm::vec4 b = view.Clip(wb3);
        // Segments reaching behind the near plane are left out.
        if (a.z < -a.w || b.z < -b.w || a.w <= 1e-6f || b.w <= 1e-6f) continue;
        const PointF pa = view.ToCanvas(a), pb = view.ToCanvas(b);
        glm::vec2 d(pb.x - pa.x, pb.y - pa.y);
        const float len = glm::length(d);
        // Ends that fall on the same canvas point give no direction to widen across.
        if (!(len > 1e-4f) || !std::isfinite(len)) continue;
        d /= len;
        const glm::vec2 perp(-d.y, d.x);
        const float wa = (startWidth + (endWidth - startWidth) * ti) * widthMultiplier;
        const float wb = (startWidth + (endWidth - startWidth) * tj) * widthMultiplier;
        // At least one pixel wide, so thin lines stay visible.
        const float ha = std::max(0.5f, std::abs(wa) * view.PixelsPerUnit(a) * 0.5f);
        const float hb = std::max(0.5f, std::abs(wb) * view.PixelsPerUnit(b) * 0.5f);
        const Rgba ca = render_internal::ToRgba(fog.Apply(Color::LerpUnclamped(startColor, endColor, ti) * mat, wa3));
        const Rgba cb = render_internal::ToRgba(fog.Apply(Color::LerpUnclamped(startColor, endColor, tj) * mat, wb3));
        const PointF a0{pa.x + perp.x * ha, pa.y + perp.y * ha}, a1{pa.x - perp.x * ha, pa.y - perp.y * ha};
        const PointF b0{pb.x + perp.x * hb, pb.y + perp.y * hb}, b1{pb.x - perp.x * hb, pb.y - perp.y * hb};
        // Two triangles share the diagonal from a0 to b1; each end has its own colour, so the
        // gradient runs within the segment.
        list.PushTriangle({{{a0, ca}, {b0, cb}, {b1, cb}}});
        list.PushTriangle({{{a0, ca}, {b1, cb}, {a1, ca}}});
        depthSum += view.Depth(a) + view.Depth(b);
        depthCount += 2;
    }
    // One depth for the whole line, the mean over the ends of the segments drawn; a point between
    // two drawn segments counts twice. With none drawn it is 0.
    list.EndGroup(first, depthCount ? depthSum / depthCount : 0.0f);
}

}  // namespace eng
