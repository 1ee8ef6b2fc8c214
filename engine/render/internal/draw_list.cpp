/*
 * Collects a camera's faces, textured rectangles and text as items, then sorts and paints them on
 * a canvas. View::Set has to run first, since projection, culling and fog read its matrices, and
 * Begin before a renderer's items, since it sets their layer and order. Mesh faces are projected,
 * shaded, clipped and stored as triangles, or replayed from a small cache; items refer to their
 * data by index into the list's arrays. Draw sorts the items by layer, order and depth and batches
 * neighbouring triangles. Mirrored texture copies live in one map shared by all canvases.
 */
#include "engine/render/internal/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace eng::render_internal {

namespace {

// A corner in clip space with its colour, so that cutting an edge interpolates both by the same t.
struct ClipVertex {
    glm::vec4 p;
    Rgba c;
};

// Expects t in 0..1, which keeps the rounded channels within a byte: halfway from 0 to 255 is
// 127.5, stored as 128.
ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float t) {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (float(y) - float(x)) * t));
    };
    return {a.p + (b.p - a.p) * t, {lerp(a.c.r, b.c.r), lerp(a.c.g, b.c.g), lerp(a.c.b, b.c.b), lerp(a.c.a, b.c.a)}};
}

// NaN makes every ordering comparison false, so it would slip through range tests written as
// "reject if below".
bool FiniteClip(const glm::vec4& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(p.w);
}

}  // namespace

// --- View -----------------------------------------------------------------------

void View::Set(Camera* cam, Canvas2D* target, const glm::mat4& v, const glm::mat4& p, const RectF& px, bool invert) {
    camera = cam;
    canvas = target;
    view = v;
    proj = p;
    viewProj = p * v;
    pixels = px;
    invertCulling = invert;
    // The inverse view matrix maps the camera's origin to the world, so its last column is the eye
    // position.
    eye = glm::vec3(glm::inverse(v)[3]);
    const glm::mat4& m = viewProj;
    // glm stores columns, m[column][row], so a row has to be gathered across all four.
    auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // For clip = M * p, the condition x >= -w reads dot(row3 + row0, p) >= 0, and the other five
    // follow alike. The planes are not normalised, which is enough for InFrustum's sign test but
    // gives no true distances.
    planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
}

// Conservative: false means the box is wholly outside one plane, while a box near a frustum corner
// may return true without being visible.
bool View::InFrustum(const Bounds& b) const {
    for (const glm::vec4& pl : planes) {
        const glm::vec3 n(pl);
        // The box corner farthest along the plane's normal. If even that one lies behind the
        // plane, the whole box does.
        const glm::vec3 positive = b.center + glm::vec3(n.x >= 0 ? b.extents.x : -b.extents.x,
                                                        n.y >= 0 ? b.extents.y : -b.extents.y,
                                                        n.z >= 0 ? b.extents.z : -b.extents.z);
        if (glm::dot(n, positive) + pl.w < 0) return false;
    }
    return true;
}

ProjectedVertex View::Project(const glm::vec4& clip) const {
    ProjectedVertex v;
    ProjectInto(clip, v);
    return v;
}

// --- DrawList -------------------------------------------------------------------

void DrawList::Reset() {
    // Items index into the arrays below, so all of them are emptied together; clearing just one
    // would leave indices pointing at nothing.
    seq_ = 0;
    items_.clear();
    tris_.clear();
    triDepths_.clear();
    textures_.clear();
    texts_.clear();
}

void DrawList::Begin(const Renderer& r) {
    layer_ = r.sortingLayerName.value();
    order_ = r.sortingOrder;
}

// Makes one item of the triangles added since `first`, so they sort as a unit. A group that was
// clipped away entirely adds no item.
void DrawList::EndGroup(std::uint32_t first, float depth, bool depthTested) {
    const auto end = static_cast<std::uint32_t>(tris_.size());
    if (end > first) AddItem(ItemKind::Triangles, depth, first, end - first, depthTested);
}

bool DrawList::Rejects(const glm::vec4 clip[3], bool cull) const {
    return Rejects(view.Project(clip[0]), view.Project(clip[1]), view.Project(clip[2]), cull);
}

// Rejects is asked without culling here; facing is decided in ClipPassed, on the outline left
// after near-plane clipping.
void DrawList::ClipTriangle(const glm::vec4 clip[3], const Rgba colors[3], bool cull, bool depthTested) {
    if (Rejects(clip, false)) return;
    ClipPassed(clip, colors, cull, depthTested);
}

// Leaves out the Rejects test, so callers make it first: ClipTriangle does, and DrawMeshTriangles
// does on its shared projected vertices.
void DrawList::ClipPassed(const glm::vec4 clip[3], const Rgba colors[3], bool cull, bool depthTested) {
    // Clip at the near plane (z >= -w).
    ClipVertex poly[4];
    // One plane cuts a triangle to at most four corners: one corner in front gives 3, two give 4,
    // three give 3 and none gives 0.
    int n = 0;
    const ClipVertex in[3] = {{clip[0], colors[0]}, {clip[1], colors[1]}, {clip[2], colors[2]}};
    for (int i = 0; i < 3; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % 3];
        // Signed distances to the near plane, in clip units; zero counts as in front.
        const float da = a.p.z + a.p.w, db = b.p.z + b.p.w;
        if (da >= 0) poly[n++] = a;
        // The edge crosses the plane where the distance is 0: da = 3 and db = -1 give t = 0.75.
        // The signs differ here, so the divisor cannot be zero.
        if ((da >= 0) != (db >= 0)) poly[n++] = Mix(a, b, da / (da - db));
    }
    if (n < 3) return;

    PointF pt[4];
    float z[4];
    float depth = 0;
    for (int i = 0; i < n; ++i) {
        // On the near plane w can reach 0 for a projection with near 0.
        if (poly[i].p.w <= 1e-7f) return;
        pt[i] = view.ToCanvas(poly[i].p);
        z[i] = view.Depth(poly[i].p);
        depth += z[i];
    }
    // The mean corner depth is the sorting key; the per-corner depths in z go to the depth test
    // instead.
    depth /= n;
    if (cull && BackFacing(pt)) return;
    const auto first = static_cast<std::uint32_t>(tris_.size());
    tris_.push_back({{{pt[0], poly[0].c}, {pt[1], poly[1].c}, {pt[2], poly[2].c}}});
    triDepths_.push_back({z[0], z[1], z[2]});
    // A four-cornered outline is split as a fan about corner 0. triDepths_ gets an entry with each
    // triangle, because Draw uses the same index for both arrays.
    if (n == 4) {
        tris_.push_back({{{pt[0], poly[0].c}, {pt[2], poly[2].c}, {pt[3], poly[3].c}}});
        triDepths_.push_back({z[0], z[2], z[3]});
    }
    // Both halves of a cut face share one item, so nothing can sort between them.
    AddItem(ItemKind::Triangles, depth, first, static_cast<std::uint32_t>(tris_.size()) - first, depthTested);
}

// Comparing bytes makes 0 and -0 differ and identical NaN patterns match. A mismatch only costs a
// fresh shading pass. A new field must be added to the size below and filled in KeyOf.
bool FaceKey::operator==(const FaceKey& o) const {
    static_assert(sizeof(FaceKey) == 46 * 4, "no padding: compared byte for byte");
    return std::memcmp(this, &o, sizeof(FaceKey)) == 0;
}

// Copies what was added since the two marks. Items keep their depth and count but not their start,
// which depends on what else is in the list when the faces are replayed.
void DrawList::SaveFaces(std::size_t itemMark, std::size_t triangleMark, FaceCache& into) const {
    into.tris.assign(tris_.begin() + static_cast<std::ptrdiff_t>(triangleMark), tris_.end());
    into.depths.assign(triDepths_.begin() + static_cast<std::ptrdiff_t>(triangleMark), triDepths_.end());
    into.items.clear();
    for (std::size_t i = itemMark; i < items_.size(); ++i) into.items.emplace_back(items_[i].depth, items_[i].count);
}

// Replays saved faces at the list's current end. Starts are rebuilt from the counts, as the saved
// items cover the triangles in order without gaps: counts 1, 2, 1 added at 100 start at 100, 101
// and 103.
void DrawList::AddFaces(const FaceCache& from) {
    auto first = static_cast<std::uint32_t>(tris_.size());
    tris_.insert(tris_.end(), from.tris.begin(), from.tris.end());
    triDepths_.insert(triDepths_.end(), from.depths.begin(), from.depths.end());
    for (const auto& [depth, count] : from.items) {
        AddItem(ItemKind::Triangles, depth, first, count, true);
        first += count;
    }
}

// Corners run bottom left, bottom right, top right, top left. Returns the depth the quad was
// sorted by, or nothing if it added no item. Untextured quads become triangles and may be cut at
// the near plane; textured ones become one rotated rectangle and are dropped if any corner is in
// front of that plane.
std::optional<float> DrawList::Quad(const glm::vec3 corners[4], const TexturePtr& texture, const RectI& region,
                                    const Color& tint, bool flipX, bool flipY, bool cull) {
    glm::vec4 c[4];
    for (int i = 0; i < 4; ++i) c[i] = view.Clip(corners[i]);
    if (!texture) {
        const Rgba col = ToRgba(tint);
        const Rgba cols[3] = {col, col, col};
        const std::uint32_t first = BeginGroup();
        // Marks the state before the halves are added, so their separate items can be taken back
        // while their triangles stay in tris_.
        const std::size_t itemsBefore = items_.size();
        const std::uint32_t seqBefore = seq_;
        const glm::vec4 t0[3] = {c[0], c[3], c[2]};
        const glm::vec4 t1[3] = {c[0], c[2], c[1]};
        ClipTriangle(t0, cols, cull);
        ClipTriangle(t1, cols, cull);
        if (items_.size() == itemsBefore) return std::nullopt;
        // One item for the rectangle, so its halves sort together.
        float depth = 0;
        for (std::size_t i = itemsBefore; i < items_.size(); ++i) depth += items_[i].depth;
        // The mean over the items that survived: halves at 0.25 and 0.75 become one item at 0.5,
        // and a lone half keeps its own depth.
        depth /= static_cast<float>(items_.size() - itemsBefore);
        items_.resize(itemsBefore);
        // The sequence is wound back along with the items, so the merged item takes the place of
        // the first half.
        seq_ = seqBefore;
        EndGroup(first, depth);
        return depth;
    }
    PointF p[4];
    float depth = 0;
    for (int i = 0; i < 4; ++i) {
        if (!FiniteClip(c[i]) || c[i].w <= 1e-6f || c[i].z < -c[i].w) return std::nullopt;  // crosses the near plane
        p[i] = view.ToCanvas(c[i]);
        depth += view.Depth(c[i]);
    }
    depth /= 4;
    // bl, br, tr, tl
    const float area = (p[3].x - p[0].x) * (p[2].y - p[0].y) - (p[3].y - p[0].y) * (p[2].x - p[0].x);
    // With y down, a quad seen from the front has a positive area: bl (0,10), tl (0,0), tr (10,0)
    // gives 100. A quad seen edge-on has area 0 and is culled in both modes.
    if (cull && (view.invertCulling ? area >= 0 : area <= 0)) return std::nullopt;
    // Bottom and left edges on the canvas. Upright they are (10,0) and (0,-10), with a cross
    // product of -100; mirrored in x they are (-10,0) and (0,-10), giving +100, which the test
    // below turns into a half turn plus a vertical flip.
    const glm::vec2 e0(p[1].x - p[0].x, p[1].y - p[0].y);
    const glm::vec2 e1(p[3].x - p[0].x, p[3].y - p[0].y);
    const float w = glm::length(e0), h = glm::length(e1);
    // Written as a negation so that a NaN length is rejected as well as a tiny one.
    if (!(w > 0.01f && h > 0.01f) || w > 1e6f || h > 1e6f) return std::nullopt;
    // Drawn mirrored (a negative scale): the same as upside down and turned.
    if (e0.x * e1.y - e0.y * e1.x > 0) flipY = !flipY;
    const float cx = (p[0].x + p[1].x + p[2].x + p[3].x) / 4, cy = (p[0].y + p[1].y + p[2].y + p[3].y) / 4;

    TextureItem ti;
    // TextureDraw has no flip setting, so a mirrored sprite draws from a mirrored copy of its
    // texture.
    ti.id = (flipX || flipY) ? FlippedTextureId(*view.canvas, texture, flipX, flipY) : texture->IdFor(*view.canvas);
    if (ti.id == kNoTexture) return std::nullopt;
    const int tw = texture->width(), th = texture->height();
    // The region moves with the mirrored pixels: in a texture 64 wide, x = 0 with width 16 becomes
    // x = 48 when flipped in x.
    ti.draw.source = RectI{flipX ? tw - (region.x + region.w) : region.x, flipY ? th - (region.y + region.h) : region.y,
                           region.w, region.h};
    // Centred on the quad because the default pivot (0.5, 0.5) turns the rectangle about its
    // middle.
    ti.draw.dest = {cx - w / 2, cy - h / 2, w, h};
    ti.draw.tint = ToRgba(tint);
    // Radians to degrees. With y down, atan2 grows clockwise on screen, which is the direction
    // rotationDeg counts in.
    ti.draw.rotationDeg = std::atan2(e0.y, e0.x) * 57.29578f;
    textures_.push_back(ti);
    AddItem(ItemKind::Texture, depth, static_cast<std::uint32_t>(textures_.size() - 1), 1);
    return depth;
}

// The list keeps the string until Reset, so callers may pass a temporary; the item holds just its
// index.
void DrawList::Text(std::string text, PointF anchor, const TextStyle& style, float depth) {
    texts_.push_back({std::move(text), anchor, style});
    AddItem(ItemKind::Text, depth, static_cast<std::uint32_t>(texts_.size() - 1), 1);
}

namespace {

// Order-keeping unsigned forms of the sorting keys.
std::uint32_t Biased(int v) { return static_cast<std::uint32_t>(v) ^ 0x80000000u; }
// Makes unsigned order match float order: positives get the top bit set, negatives have all bits
// inverted. -1 becomes 0x407FFFFF and 1 becomes 0xBF800000, so -1 still comes first.
std::uint32_t Ascending(float f) {
    if (f == 0.0f) f = 0.0f;  // -0 sorts as +0, as the comparison does
    const auto b = std::bit_cast<std::uint32_t>(f);
    return (b & 0x80000000u) ? ~b : b | 0x80000000u;
}

}  // namespace

namespace {

// Layer in the high half, order in the low, so order matters only within a layer. Biasing puts
// negatives first: order -1 gives 0x7FFFFFFF, order 0 gives 0x80000000.
std::uint64_t GroupKey(const Item& it) { return (std::uint64_t{Biased(it.layer)} << 32) | Biased(it.order); }

// The whole key in one number: the order added breaks ties.
void SortByWholeKey(const std::vector<Item>& items, std::vector<std::uint32_t>& order) {
    // Kept between calls to reuse its memory, so two threads must not sort at the same time.
    static std::vector<unsigned __int128> keys;
    keys.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Inverting the depth puts the farthest item first. The index below it makes keys unique,
        // so an unstable sort still gives one definite order.
        const auto low = (std::uint64_t{~Ascending(items[i].depth)} << 32) | static_cast<std::uint32_t>(i);
        keys[i] = (static_cast<unsigned __int128>(GroupKey(items[i])) << 64) | low;
    }
    std::sort(keys.begin(), keys.end());
    // The cast keeps the low 32 bits, which are the item's index.
    for (std::size_t i = 0; i < keys.size(); ++i) order[i] = static_cast<std::uint32_t>(keys[i]);
}

}  // namespace

// Fills `order` with item indices in painting order: layer, then order, then far to near, then as
// added. The comparison sort and the radix sort give the same result, so the thresholds affect
// speed alone.
void DrawOrder(const std::vector<Item>& items, std::vector<std::uint32_t>& order) {
    const std::size_t n = items.size();
    order.resize(n);
    constexpr std::size_t kRadixFrom = 256;
    constexpr std::size_t kMaxGroups = 256;
    if (n < kRadixFrom) {
        SortByWholeKey(items, order);
        return;
    }
    // A stable radix sort, items being in the order added: by depth far to
    // near, then by the rank of the item's layer and order among the few
    // there are (runs of one renderer's faces share them).
    static std::vector<std::uint64_t> groups;
    // Static storage also lets the captureless lambdas below read these arrays.
    static std::vector<std::uint32_t> far, group, scratch;
    groups.clear();
    far.resize(n);
    group.resize(n);
    std::uint64_t last = 0;
    std::uint32_t lastGroup = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = GroupKey(items[i]);
        // The search runs only when the key changes from the previous item's, so a long run from
        // one renderer costs one lookup.
        if (groups.empty() || key != last) {
            const auto found = std::find(groups.begin(), groups.end(), key);
            lastGroup = static_cast<std::uint32_t>(found - groups.begin());
            if (found == groups.end()) {
                // The rank tables below have kMaxGroups entries; with more distinct groups the
                // comparison sort takes over, having written nothing to `order` yet.
                if (groups.size() == kMaxGroups) {
                    SortByWholeKey(items, order);
                    return;
                }
                groups.push_back(key);
            }
            last = key;
        }
        group[i] = lastGroup;
        far[i] = ~Ascending(items[i].depth);
    }
    std::uint32_t rank[kMaxGroups];
    {
        std::uint32_t byKey[kMaxGroups];
        for (std::uint32_t g = 0; g < groups.size(); ++g) byKey[g] = g;
        // Groups were numbered as met; this finds their sorted position. If the first met has the
        // larger key, byKey is {1, 0} and the ranks become rank[0] = 1, rank[1] = 0.
        std::sort(byKey, byKey + groups.size(), [](std::uint32_t a, std::uint32_t b) { return groups[a] < groups[b]; });
        for (std::uint32_t r = 0; r < groups.size(); ++r) rank[byKey[r]] = r;
    }
    // Depth in three digits of 11, 11 and 10 bits, then the group's rank.
    static std::uint32_t count[4][2048];
    // The counters are static and hold the last call's positions, so they are cleared first.
    for (auto& c : count) std::fill(std::begin(c), std::end(c), 0u);
    for (std::size_t i = 0; i < n; ++i) {
        // The number becomes a rank before it is counted, since the last pass looks up its bucket
        // by rank.
        group[i] = rank[group[i]];
        ++count[0][far[i] & 0x7ffu];
        ++count[1][(far[i] >> 11) & 0x7ffu];
        ++count[2][far[i] >> 22];
        ++count[3][group[i]];
    }
    // Starting from the order added, and with stable passes, equal keys keep that order.
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
    scratch.resize(n);
    auto pass = [&](std::uint32_t* c, std::size_t buckets, auto digit) {
        // This must come before the sums below, which overwrite the counts.
        if (c[digit(order[0])] == n) return;  // one digit for all: nothing moves
        std::uint32_t sum = 0;
        // Turns counts into starting positions: {2, 0, 3} becomes {0, 2, 2}.
        for (std::size_t b = 0; b < buckets; ++b) sum += std::exchange(c[b], sum);
        // Items are taken in their present order and put in their bucket's next free slot, which
        // is what keeps the pass stable.
        for (std::size_t i = 0; i < n; ++i) scratch[c[digit(order[i])]++] = order[i];
        order.swap(scratch);
    };
    // Least significant digit first. Later passes outweigh earlier ones, so the group's rank has
    // to go last.
    pass(count[0], 2048, [](std::uint32_t i) { return far[i] & 0x7ffu; });
    pass(count[1], 2048, [](std::uint32_t i) { return (far[i] >> 11) & 0x7ffu; });
    pass(count[2], 1024, [](std::uint32_t i) { return far[i] >> 22; });
    pass(count[3], groups.size(), [](std::uint32_t i) { return group[i]; });
}

// Paints the waiting triangles in one call and empties the batch. batchDepthTested_ applies to the
// whole batch, so it may change only after a flush.
void DrawList::FlushBatch() {
    if (!batch_.empty()) {
        if (batchDepthTested_)
            view.canvas->FillTriangles(batch_, batchDepths_, depth_);
        else
            view.canvas->FillTriangles(batch_);
    }
    batch_.clear();
    batchDepths_.clear();
}

void DrawList::Draw() {
    Canvas2D& canvas = *view.canvas;
    DrawOrder(items_, drawOrder_);
    batch_.clear();
    batchDepths_.clear();
    batch_.reserve(tris_.size());
    batchDepths_.reserve(tris_.size());
    // Each sorting layer and order has a depth pass of its own, so what the
    // order puts on top stays on top.
    bool depthReady = false;
    int depthLayer = 0, depthOrder = 0;
    for (const std::uint32_t index : drawOrder_) {
        const Item& it = items_[index];
        switch (it.kind) {
            case ItemKind::Triangles:
                // Tested and plain triangles need different canvas calls, so the waiting ones go
                // out before the flag changes.
                if (it.depthTested != batchDepthTested_) {
                    FlushBatch();
                    batchDepthTested_ = it.depthTested;
                }
                if (it.depthTested && (!depthReady || it.layer != depthLayer || it.order != depthOrder)) {
                    // Waiting triangles belong to the previous layer and order and must be tested
                    // against its depths before those are cleared.
                    FlushBatch();
                    depth_.Prepare(canvas.Width(), canvas.Height());
                    depth_.Clear();
                    depthReady = true;
                    depthLayer = it.layer;
                    depthOrder = it.order;
                }
                // Most items are one mesh face: copied without a call each.
                if (it.count == 1) {
                    batch_.push_back(tris_[it.first]);
                    // Depths are added for tested items alone, which keeps batchDepths_ matched
                    // one to one with batch_ in that mode.
                    if (it.depthTested) batchDepths_.push_back(triDepths_[it.first]);
                    break;
                }
                batch_.insert(batch_.end(), tris_.begin() + it.first, tris_.begin() + it.first + it.count);
                if (it.depthTested)
                    batchDepths_.insert(batchDepths_.end(), triDepths_.begin() + it.first,
                                        triDepths_.begin() + it.first + it.count);
                break;
            case ItemKind::Texture:
                // Textures and text are painted at once, so triangles sorted before them must
                // reach the canvas first.
                FlushBatch();
                canvas.DrawTexture(textures_[it.first].id, textures_[it.first].draw);
                break;
            case ItemKind::Text: {
                FlushBatch();
                const TextItem& t = texts_[it.first];
                canvas.DrawText(t.text, t.anchor, t.style);
                break;
            }
        }
    }
    // Triangles at the end of the order have no later item to flush them.
    FlushBatch();
}

// --- shading ----------------------------------------------------------------------

Shading Shading::Current() {
    Shading s;
    s.ambient = RenderSettings::ambientLight;
    // The first active directional light is the one used; other lights do not affect the shading
    // here.
    for (Light* l : Light::Registered()) {
        if (l->type != LightType::Directional || !l->isActiveAndEnabled()) continue;
        // Negated because shading needs the direction towards the light, while forward points the
        // way it shines.
        s.toLight = -glm::normalize(l->transform()->forward());
        s.light = l->color * l->intensity;
        if (l->cookie && l->cookie->width() > 0 && l->cookie->height() > 0 && l->cookieSize > 0) {
            s.cookie = l->cookie.get();
            // Scaling the axes makes one unit of u or v one repeat of the pattern: with cookieSize
            // 10, a point 25 along the axis gets u = 2.5.
            s.cookieRight = l->transform()->right() / l->cookieSize;
            s.cookieUp = l->transform()->up() / l->cookieSize;
        }
        return s;
    }
    // With no such light, a fixed direction and a grey light are used, so scenes without lights
    // still show their shapes.
    s.toLight = glm::normalize(glm::vec3(-0.3f, 0.8f, -0.5f));
    s.light = Color(0.75f, 0.75f, 0.75f, 1);
    return s;
}

// Expects a unit normal. A face turned from the light gets d = 0 and keeps the ambient part; with
// ambient 0.2, light 0.75 and d = 0.5 a channel is scaled by 0.575. Alpha is the base's.
Color Shading::Shade(const Color& base, const glm::vec3& n) const {
    const float d = std::max(0.0f, glm::dot(n, toLight));
    return {base.r * (ambient.r + light.r * d), base.g * (ambient.g + light.g * d), base.b * (ambient.b + light.b * d),
            base.a};
}

Color Shading::CookieAt(const glm::vec3& world) const {
    if (!cookie) return Color::white;
    float u = glm::dot(world, cookieRight), v = glm::dot(world, cookieUp);
    if (!std::isfinite(u) || !std::isfinite(v)) return Color::white;
    // Subtracting the floor repeats the pattern on both sides of the origin: 2.5 and -0.5 both
    // give 0.5.
    u -= std::floor(u);
    v -= std::floor(v);
    const int w = cookie->width(), h = cookie->height();
    // The clamp is needed because a tiny negative u can round to exactly 1 after wrapping, which
    // would land one past the last column.
    const int x = std::clamp(static_cast<int>(u * w), 0, w - 1);
    const int y = std::clamp(static_cast<int>((1.0f - v) * h), 0, h - 1);
    const Rgba px = cookie->GetPixel(x, y);
    const float a = px.a / 255.0f;
    // Colour is scaled by the pixel's alpha, so transparent parts of the pattern block the light.
    return {px.r / 255.0f * a, px.g / 255.0f * a, px.b / 255.0f * a, 1.0f};
}

Color Shading::Shade(const Color& base, const glm::vec3& n, const glm::vec3& world) const {
    if (!cookie) return Shade(base, n);
    Shading patterned = *this;
    patterned.light = light * CookieAt(world);
    // The pattern dims the light's colour and leaves its alpha as it was.
    patterned.light.a = light.a;
    return patterned.Shade(base, n);
}

// --- fog ----------------------------------------------------------------------------

Fog Fog::Current(const View& view) {
    Fog f;
    // A density that is not finite turns the fog off; infinity times a distance of 0 would be NaN.
    f.on = RenderSettings::fog && RenderSettings::fogDensity > 0 && std::isfinite(RenderSettings::fogDensity);
    f.color = RenderSettings::fogColor;
    f.density = RenderSettings::fogDensity;
    // Any mode other than Exponential uses the squared falloff.
    f.squared = RenderSettings::fogMode != FogMode::Exponential;
    f.eye = view.eye;
    return f;
}

// The share of the surface colour that remains. At density 0.1, distance 10 keeps about 0.37 in
// both modes, while distance 20 keeps about 0.14, or 0.02 when squared.
float Fog::Keep(float distance) const {
    if (!on) return 1.0f;
    const float x = density * std::max(0.0f, distance);
    return std::clamp(std::exp(-(squared ? x * x : x)), 0.0f, 1.0f);
}

// Runs from the fog colour at keep 0 to the surface colour at 1; the surface's alpha is kept, so
// fog does not make a transparent face opaque.
Color Fog::Mix(const Color& c, float keep) const {
    if (keep >= 1.0f) return c;
    Color out = Color::LerpUnclamped(color, c, keep);
    out.a = c.a;
    return out;
}

// --- flipped copies -------------------------------------------------------------

namespace {
// The weak pointer does not keep the texture alive; it shows when the original is gone or its
// address has passed to another texture.
struct FlipEntry {
    std::weak_ptr<Texture2D> texture;
    TextureId sourceId = kNoTexture;  // the original's id when the copy was made
    TextureId id = kNoTexture;
};
struct FlipKey {
    Canvas2D* canvas;
    const Texture2D* texture;
    int flips;
    bool operator<(const FlipKey& o) const {
        return std::tie(canvas, texture, flips) < std::tie(o.canvas, o.texture, o.flips);
    }
};
// Allocated once and not destroyed, so it stays usable while other static objects are torn down at
// exit.
std::map<FlipKey, FlipEntry>& Flips() {
    static auto* m = new std::map<FlipKey, FlipEntry>();
    return *m;
}
}  // namespace

TextureId FlippedTextureId(Canvas2D& canvas, const TexturePtr& texture, bool flipX, bool flipY) {
    // The original's id changes whenever its pixels do (ids are never reused).
    const TextureId sourceId = texture->IdFor(canvas);
    FlipEntry& e = Flips()[{&canvas, texture.get(), (flipX ? 1 : 0) | (flipY ? 2 : 0)}];
    // The copy is reused only if both the pixels and the object are the same: a new texture can
    // sit at an old one's address and so find its entry.
    if (e.id != kNoTexture && e.sourceId == sourceId && e.texture.lock() == texture) return e.id;
    if (e.id != kNoTexture) canvas.DestroyTexture(e.id);
    const int w = texture->width(), h = texture->height();
    std::vector<Rgba> px = texture->GetPixels32();
    std::vector<std::uint8_t> bytes(px.size() * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Reads from the opposite side on a flipped axis: with w = 4, target column 0 takes
            // source column 3.
            const Rgba& c = px[static_cast<std::size_t>(flipY ? h - 1 - y : y) * w + (flipX ? w - 1 - x : x)];
            std::uint8_t* d = &bytes[(static_cast<std::size_t>(y) * w + x) * 4];
            d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = c.a;
        }
    e.texture = texture;
    e.sourceId = sourceId;
    // If creation fails, the entry holds kNoTexture and the next call tries again.
    e.id = canvas.CreateTexture(w, h, bytes);
    return e.id;
}

// Entries are dropped without destroying their textures, which belong to the canvas. Call it
// before the canvas goes away, or SweepTextures would reach through a dangling pointer.
void ForgetCanvas(Canvas2D& canvas) {
    std::erase_if(Flips(), [&](const auto& kv) { return kv.first.canvas == &canvas; });
}

void SweepTextures() {
    std::erase_if(Flips(), [](const auto& kv) {
        // Just the copies whose original no longer exists are removed; the others stay cached.
        if (!kv.second.texture.expired()) return false;
        kv.first.canvas->DestroyTexture(kv.second.id);
        return true;
    });
}

Color AverageColor(const Texture2D& t) {
    const int w = t.width(), h = t.height();
    // Spaces the samples so that about 1024 are taken whatever the size: 256 x 256 gives a step of
    // 8, so 32 x 32 samples. Up to 1024 pixels the step is 1.
    const int step = std::max(1, static_cast<int>(std::sqrt(double(w) * h / 1024.0)));
    double sum[4] = {0, 0, 0, 0};
    int n = 0;
    for (int y = step / 2; y < h; y += step)
        for (int x = step / 2; x < w; x += step, ++n) {
            const Rgba c = t.GetPixel(x, y);
            sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
        }
    // No samples would mean dividing by zero; white leaves the caller's colour product unchanged.
    if (n == 0) return Color::white;
    const double k = 1.0 / (255.0 * n);
    return Color(float(sum[0] * k), float(sum[1] * k), float(sum[2] * k), float(sum[3] * k));
}

namespace {

// Gathers what the finished faces depend on besides the mesh, for which `geometry` stands. Light
// and fog values are entered only when in use, so changing an unused one does not discard saved
// faces.
FaceKey KeyOf(const View& view, const Color& material, bool lit, const Shading& shading, const Fog& fog,
              std::uint64_t geometry) {
    FaceKey k;
    k.viewProj = view.viewProj;
    k.pixels = view.pixels;
    k.eye = view.eye;
    k.material = material;
    if (lit) {
        k.toLight = shading.toLight;
        k.light = shading.light;
        k.ambient = shading.ambient;
    }
    if (fog.on) {
        k.fogColor = fog.color;
        k.fogDensity = fog.density;
    }
    k.flags = (view.invertCulling ? 1u : 0u) | (lit ? 2u : 0u) | (fog.on ? 4u : 0u) | (fog.squared ? 8u : 0u);
    // Split into two 32-bit words, which keeps 8-byte alignment, and with it padding, out of the
    // key.
    k.geometry[0] = static_cast<std::uint32_t>(geometry);
    k.geometry[1] = static_cast<std::uint32_t>(geometry >> 32);
    return k;
}

}  // namespace

// Vertices are projected and coloured once, then each face is shaded flat and clipped. `geometry`
// must change whenever positions, indices or vertex colours do, since the key has no other trace
// of them. A null material means white and lit; null `caches` turns saving off.
void DrawMeshTriangles(DrawList& list, const std::vector<glm::vec3>& world, const std::vector<int>& triangles,
                       const std::vector<glm::vec2>& uv, const std::vector<Color>& colors, const Material* material,
                       FaceCaches* caches, const void* owner, std::uint64_t geometry) {
    const Color matColor = material ? material->color : Color::white;
    const bool lit = !material || material->lit();
    const Texture2D* tex = material ? material->mainTexture.get() : nullptr;
    const Shading shading = lit ? Shading::Current() : Shading{};
    const Fog fog = Fog::Current(list.view);
    // Texture pixels change without notice: only plain colours are kept.
    const bool keepable = caches && !tex && !(lit && shading.cookie);
    FaceCache* save = nullptr;
    if (keepable) {
        const FaceKey key = KeyOf(list.view, matColor, lit, shading, fog, geometry);
        int same = -1;
        for (int i = 0; i < 2; ++i)
            if (caches->slot[i].owner == owner && caches->slot[i].key == key) same = i;
        if (same >= 0) {
            caches->last = same;
            FaceCache& c = caches->slot[same];
            if (c.filled) {
                list.AddFaces(c);
                return;
            }
            // The same key came up before but its faces were not saved, so this pass records them.
            save = &c;
        } else {
            // Kept from the second time alike on: a moving view saves nothing.
            caches->last = 1 - caches->last;
            // The slot not used last is overwritten, so two views drawing the mesh in turn can
            // each keep one.
            FaceCache& c = caches->slot[caches->last];
            c.owner = owner;
            c.key = key;
            c.filled = false;
        }
    } else if (caches) {
        for (FaceCache& c : caches->slot) c.filled = false;
    }
    // Marks where this mesh begins in the list, so SaveFaces copies its faces and none added
    // earlier.
    const std::size_t itemMark = list.itemMark(), triangleMark = list.triangleMark();

    static std::vector<ProjectedVertex> projected;
    static std::vector<Color> base;
    static std::vector<float> fogKeep;
    const std::size_t nv = world.size();
    // Each vertex is projected once, however many faces share it.
    projected.resize(nv);
#if defined(__SSE__)
    // View::Clip four lanes at once: glm's products and sums in glm's order
    // (w being 1, its last product is the column itself), so the same bits.
    const glm::mat4& m = list.view.viewProj;
    const __m128 m0 = _mm_loadu_ps(&m[0][0]), m1 = _mm_loadu_ps(&m[1][0]);
    const __m128 m2 = _mm_loadu_ps(&m[2][0]), m3 = _mm_loadu_ps(&m[3][0]);
    for (std::size_t i = 0; i < nv; ++i) {
        const glm::vec3& p = world[i];
        const __m128 xy = _mm_add_ps(_mm_mul_ps(m0, _mm_set1_ps(p.x)), _mm_mul_ps(m1, _mm_set1_ps(p.y)));
        const __m128 zw = _mm_add_ps(_mm_mul_ps(m2, _mm_set1_ps(p.z)), m3);
        glm::vec4 clip;
        _mm_storeu_ps(&clip.x, _mm_add_ps(xy, zw));
        list.view.ProjectInto(clip, projected[i]);
    }
#else
    for (std::size_t i = 0; i < nv; ++i) list.view.ProjectInto(list.view.Clip(world[i]), projected[i]);
#endif

    // Sampling needs a coordinate for each vertex; without them the texture's average colour
    // stands in.
    const bool sample = tex && uv.size() == nv;
    const Color texAverage = (tex && !sample) ? AverageColor(*tex) : Color::white;
    const bool vertexColors = colors.size() == nv;

    // One colour for all unless vertex colours or texture samples vary it.
    const Color plain = matColor * texAverage;
    base.assign(nv, plain);
    if (vertexColors || sample)
        for (std::size_t i = 0; i < nv; ++i) {
            Color c = plain;
            if (vertexColors) c = c * colors[i];
            if (sample) {
                glm::vec2 t = uv[i] * material->mainTextureScale + material->mainTextureOffset;
                // Wraps the coordinate so the texture repeats: 1.25 becomes 0.25 and -0.25 becomes
                // 0.75.
                t -= glm::floor(t);
                // Texture coordinates run up; texture rows run down.
                const int x = std::min(tex->width() - 1, static_cast<int>(t.x * tex->width()));
                // t.y = 0 gives exactly the height, one past the last row, hence the min.
                const int y = std::min(tex->height() - 1, static_cast<int>((1.0f - t.y) * tex->height()));
                const Rgba px = tex->GetPixel(x, y);
                c = c * Color(px.r / 255.0f, px.g / 255.0f, px.b / 255.0f, px.a / 255.0f);
            }
            base[i] = c;
        }

    fogKeep.assign(nv, 1.0f);
    if (fog.on)
        for (std::size_t i = 0; i < nv; ++i) fogKeep[i] = fog.KeepAt(world[i]);
    // Without a light pattern a corner's colour hangs on its base and fog
    // only: corners alike in both share one.
    const bool byPlace = lit && shading.cookie;
    // Exact comparison is enough: the shared colour is then the very one shade would return.
    auto alike = [&](int i, int j) { return !byPlace && base[i] == base[j] && fogKeep[i] == fogKeep[j]; };
    // Indices checked in one pass that vectorises: most meshes need no check per face.
    const std::size_t used = triangles.size() - triangles.size() % 3;
    // More vertices than an int can count would break the cast below, so such meshes go straight
    // to the check per face.
    bool checkEach = nv > static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (!checkEach) {
        const int count = static_cast<int>(nv);
        int bad = 0;
        for (std::size_t i = 0; i < used; ++i) bad |= (triangles[i] < 0) | (triangles[i] >= count);
        checkEach = bad != 0;
    }
    for (std::size_t i = 0; i < used; i += 3) {
        const int ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
        // A face with an index out of range is skipped alone; the rest of the mesh is still drawn.
        if (checkEach && (ia < 0 || ib < 0 || ic < 0 || static_cast<std::size_t>(ia) >= nv ||
                          static_cast<std::size_t>(ib) >= nv || static_cast<std::size_t>(ic) >= nv))
            continue;
        const ProjectedVertex &pa = projected[ia], &pb = projected[ib], &pc = projected[ic];
        // Faces turned away or out of view cost no shading.
        if (list.Rejects(pa, pb, pc, true)) continue;
        glm::vec3 n(0, 0, -1);
        if (lit) {
            // One normal per face, from its winding, which gives flat shading.
            n = glm::cross(world[ib] - world[ia], world[ic] - world[ia]);
            const float len = glm::length(n);
            // A face without area has no normal; the fallback avoids dividing by zero.
            n = len > 0 ? n / len : glm::vec3(0, 0, -1);
        }
        auto shade = [&](int k) {
            const Color lighted = !lit      ? base[k]
                                  : byPlace ? shading.Shade(base[k], n, world[k])
                                            : shading.Shade(base[k], n);
            // Fog goes on after lighting, so its own colour is not lit or darkened.
            return ToRgba(fog.Mix(lighted, fogKeep[k]));
        };
        Rgba col[3];
        col[0] = shade(ia);
        col[1] = alike(ib, ia) ? col[0] : shade(ib);
        // The third corner is compared with both others, so a face of one base colour and fog
        // value is shaded once.
        col[2] = alike(ic, ia) ? col[0] : alike(ic, ib) ? col[1] : shade(ic);
        list.ClipPassed(pa, pb, pc, col, true, true);
    }
    if (save) {
        list.SaveFaces(itemMark, triangleMark, *save);
        // Set last, once the copy is complete, since a filled slot is replayed without further
        // checks.
        save->filled = true;
    }
}

}  // namespace eng::render_internal
