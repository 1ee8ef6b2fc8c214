/*
 * Turns rects in a widget's local space into canvas calls in screen pixels. The drawing functions
 * map points through the caller's matrix first, then choose a route: a sharp rect or texture that
 * stays axis-aligned goes out as one screen rect, while rounded, turned or partly swept fills
 * become a triangle fan built by a shared helper. Empty rects and fully transparent colours are
 * dropped before any canvas call. Nothing is kept between calls except the small canvas used for
 * measuring.
 */
#include "engine/ui/internal/draw_util.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/texture2d.h"

namespace eng::ui_internal {

namespace {
// Clamps before scaling so the cast only sees 0..255. For example 0.5 becomes 127.5, which rounds
// to 128.
std::uint8_t Channel(float v) {
    if (!(v > 0.0f)) return 0;  // NaN too
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

// Makes one triangle from the centre to each pair of neighbouring ring points. `closed` also joins
// the last point to the first: four points give four triangles closed, three open.
void Fan(Canvas2D& c, glm::vec2 centre, const std::vector<glm::vec2>& ring, Rgba color, bool closed) {
    if (ring.size() < 2) return;
    std::vector<Triangle> tris;
    tris.reserve(ring.size());
    const std::size_t n = closed ? ring.size() : ring.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        Triangle t;
        t.v[0] = {{centre.x, centre.y}, color};
        t.v[1] = {{a.x, a.y}, color};
        t.v[2] = {{b.x, b.y}, color};
        tris.push_back(t);
    }
    c.FillTriangles(tris);
}
}  // namespace

Rgba ToRgba(const glm::vec4& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
Rgba ToRgba(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

glm::vec2 MapPoint(const glm::mat4& m, glm::vec2 p) {
    glm::vec4 r = m * glm::vec4(p, 0.0f, 1.0f);
    return {r.x, r.y};
}

// All four corners are compared because under rotation any of them can be the outermost.
RectF ScreenBounds(const glm::mat4& m, const Rect& l) {
    glm::vec2 p[4] = {MapPoint(m, {l.x, l.y}), MapPoint(m, {l.xMax(), l.y}), MapPoint(m, {l.x, l.yMax()}),
                      MapPoint(m, {l.xMax(), l.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rounds the edges, not the size, so rects that touch before rounding still touch after it. With x
// 0.4 and width 1.2 the edges 0.4 and 1.6 become 0 and 2, giving width 2.
RectI ToRectI(const RectF& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Tests the two terms that mix x and y. A quarter turn fails it as well and takes the rotated
// route.
bool AxisAligned(const glm::mat4& m) {
    return std::abs(m[0][1]) < 1e-5f && std::abs(m[1][0]) < 1e-5f;
}

void FillLocalRect(Canvas2D& c, const glm::mat4& m, const Rect& l, Rgba color, float radius) {
    if (!(l.width > 0.0f) || !(l.height > 0.0f) || color.a == 0) return;
    // Half the shorter side is the limit, so opposite arcs cannot overlap: a 100 by 20 rect asked
    // for radius 30 gets 10.
    radius = std::min({radius, l.width * 0.5f, l.height * 0.5f});
    if (!(radius > 0.0f)) {
        if (AxisAligned(m)) {
            c.FillRect(ScreenBounds(m, l), color);
            return;
        }
        // The first corner doubles as the fan's centre, so the other three, left open, give the
        // two triangles of the quad.
        std::vector<glm::vec2> ring = {MapPoint(m, {l.x, l.y}), MapPoint(m, {l.xMax(), l.y}),
                                       MapPoint(m, {l.xMax(), l.yMax()}), MapPoint(m, {l.x, l.yMax()})};
        Fan(c, ring[0], {ring[1], ring[2], ring[3]}, color, false);
        return;
    }
    // One fan over the outline, so translucent shapes blend once everywhere.
    constexpr int kSteps = 6;
    // The order must match the angles below: with y down, 0 to 90 degrees is the bottom right arc,
    // and the next ones follow clockwise. The straight sides appear where one arc's last point
    // joins the next arc's first.
    const glm::vec2 corners[4] = {{l.xMax() - radius, l.yMax() - radius}, {l.x + radius, l.yMax() - radius},
                                  {l.x + radius, l.y + radius}, {l.xMax() - radius, l.y + radius}};
    std::vector<glm::vec2> ring;
    for (int k = 0; k < 4; ++k)
        for (int s = 0; s <= kSteps; ++s) {
            const float a = (k * 90.0f + s * 90.0f / kSteps) * 3.14159265f / 180.0f;
            ring.push_back(MapPoint(m, corners[k] + radius * glm::vec2(std::cos(a), std::sin(a))));
        }
    Fan(c, MapPoint(m, {l.x + l.width / 2, l.y + l.height / 2}), ring, color, true);
}

void DrawLocalTexture(Canvas2D& c, const glm::mat4& m, const Rect& l, const Texture2D& tex,
                      std::optional<RectI> source, Rgba tint) {
    if (!(l.width > 0.0f) || !(l.height > 0.0f) || tint.a == 0) return;
    const TextureId id = tex.IdFor(c);
    if (id == kNoTexture) return;
    TextureDraw d;
    d.source = source;
    d.tint = tint;
    if (AxisAligned(m)) {
        d.dest = ScreenBounds(m, l);
    } else {
        const glm::vec2 centre = MapPoint(m, {l.x + l.width / 2, l.y + l.height / 2});
        // The matrix columns are the mapped axes: their lengths give the scale and the x axis
        // gives the angle. A 50 wide rect scaled by 2 and turned 30 degrees becomes 100 wide with
        // rotation 30.
        const glm::vec2 ax = glm::vec2(m[0]), ay = glm::vec2(m[1]);
        const float w = glm::length(ax) * l.width, h = glm::length(ay) * l.height;
        d.dest = {centre.x - w / 2, centre.y - h / 2, w, h};
        d.rotationDeg = std::atan2(ax.y, ax.x) * 180.0f / 3.14159265f;
    }
    c.DrawTexture(id, d);
}

void FillLocalRadial(Canvas2D& c, const glm::mat4& m, const Rect& l, float amount, bool clockwise, Rgba color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (!(amount > 0.0f)) return;
    if (amount >= 1.0f) {
        FillLocalRect(c, m, l, color);
        return;
    }
    const glm::vec2 centre{l.x + l.width / 2, l.y + l.height / 2};
    const float hw = l.width / 2, hh = l.height / 2;
    // Follows a ray from the centre to the rect's border, stopping at whichever side it meets
    // first. A direction component near zero is skipped, as it would divide by almost nothing.
    auto edge = [&](float deg) {
        const float a = deg * 3.14159265f / 180.0f;
        const glm::vec2 d{std::cos(a), std::sin(a)};
        float t = 1e30f;
        if (std::abs(d.x) > 1e-6f) t = std::min(t, hw / std::abs(d.x));
        if (std::abs(d.y) > 1e-6f) t = std::min(t, hh / std::abs(d.y));
        return centre + d * t;
    };
    // Angles in local space (y up): the top is 90 degrees; clockwise goes down.
    const float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
    std::vector<float> angles;
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) angles.push_back(90.0f + sweep * i / kSteps);
    // The fixed steps rarely land on a corner, and a straight edge between two steps would cut it
    // off, so corners inside the sweep are added as points of their own.
    const float cornerAngles[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)};
    for (float ca : cornerAngles) {
        float deg = ca * 180.0f / 3.14159265f;
        // atan2 stays within -180..180 but the sweep can leave that range, so each corner is also
        // tried a full turn either way. On a square, 0.9 clockwise runs from 90 to -234, and the
        // corner at 135 is found as -225.
        for (int turn = -1; turn <= 1; ++turn) {
            const float d = deg + 360.0f * turn;
            const float lo = std::min(90.0f, 90.0f + sweep), hi = std::max(90.0f, 90.0f + sweep);
            if (d > lo && d < hi) angles.push_back(d);
        }
    }
    // The fan joins neighbours in the list, so the added corners must be sorted into the direction
    // of the sweep.
    if (clockwise) std::sort(angles.begin(), angles.end(), std::greater<float>());
    else std::sort(angles.begin(), angles.end());
    std::vector<glm::vec2> ring;
    for (float a : angles) ring.push_back(MapPoint(m, edge(a)));
    // Left open, because joining the ends would add a triangle across the part not swept.
    Fan(c, MapPoint(m, centre), ring, color, false);
}

Canvas2D& MeasureCanvas() {
    static Canvas2D canvas(1, 1);
    return canvas;
}

}  // namespace eng::ui_internal
