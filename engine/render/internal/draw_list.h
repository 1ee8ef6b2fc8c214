// One camera's drawing: renderers add their projected geometry, then the
// list is sorted back to front and drawn, coloured triangles in batches.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/bounds.h"
#include "engine/render/canvas2d.h"
#include "engine/render/color.h"
#include "engine/render/internal/raster.h"
#include "engine/ui/texture2d.h"

namespace eng {
class Camera;
class Renderer;
class Material;
}  // namespace eng

namespace eng::render_internal {

// Color32's rounding without its branches: NaN and below 0 read as 0.
inline std::uint8_t ToByte(float v) {
    v = std::min(std::max(0.0f, v), 1.0f);
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}
inline Rgba ToRgba(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// A vertex's clip position and what the face tests need of it.
struct ProjectedVertex {
    glm::vec4 clip{0.0f};
    PointF pt;    // canvas point, set when `front`
    float z = 0;  // clip depth, set when `front`
    std::uint8_t outside = 0;  // a bit for each side of the view it lies beyond
    bool finite = true;
    bool front = false;  // in front of the near plane, with a usable w
};

// A camera's transform into the canvas.
struct View {
    Camera* camera = nullptr;
    Canvas2D* canvas = nullptr;
    glm::mat4 view{1.0f}, proj{1.0f}, viewProj{1.0f};
    RectF pixels;  // the viewport on the canvas, y down
    glm::vec3 eye{0.0f};  // the camera's place in the world (fog distances)
    bool invertCulling = false;
    std::array<glm::vec4, 6> planes{};

    void Set(Camera* cam, Canvas2D* target, const glm::mat4& v, const glm::mat4& p, const RectF& px, bool invert);
    glm::vec4 Clip(const glm::vec3& world) const { return viewProj * glm::vec4(world, 1.0f); }
    // Canvas point of a clip position in front of the camera (w > 0).
    PointF ToCanvas(const glm::vec4& clip) const {
        const float iw = 1.0f / clip.w;
        return {pixels.x + (clip.x * iw + 1.0f) * 0.5f * pixels.w, pixels.y + (1.0f - clip.y * iw) * 0.5f * pixels.h};
    }
    float Depth(const glm::vec4& clip) const { return clip.z / clip.w; }
    // Canvas pixels per world unit at a clip position.
    float PixelsPerUnit(const glm::vec4& clip) const { return proj[1][1] * pixels.h * 0.5f / clip.w; }
    bool InFrustum(const Bounds& b) const;
    ProjectedVertex Project(const glm::vec4& clip) const;
    // Project's work in place, inlined in the per-vertex loop of a mesh.
    [[gnu::always_inline]] inline void ProjectInto(const glm::vec4& clip, ProjectedVertex& v) const {
        v.clip = clip;
        const float w = clip.w, nw = -clip.w;
        // Branch-free: a mesh's corners fall either side of each plane.
        v.outside = static_cast<std::uint8_t>((clip.x > w) | (clip.x < nw) << 1 | (clip.y > w) << 2 |
                                              (clip.y < nw) << 3 | (clip.z > w) << 4 | (clip.z < nw) << 5);
        v.finite = std::isfinite(clip.x) & std::isfinite(clip.y) & std::isfinite(clip.z) & std::isfinite(clip.w);
        // On the near plane w can reach 0 for a projection with near 0.
        v.front = v.finite & (clip.z + clip.w >= 0) & (clip.w > 1e-7f);
        if (v.front) {
            v.pt = ToCanvas(clip);
            v.z = Depth(clip);
        } else {
            v.pt = {};
            v.z = 0;
        }
    }
};

enum class ItemKind : std::uint8_t { Triangles, Texture, Text };

struct Item {
    int layer = 0;
    int order = 0;
    float depth = 0;  // clip depth, -1 near .. 1 far
    std::uint32_t seq = 0;  // the item's index in its list
    ItemKind kind = ItemKind::Triangles;
    bool depthTested = false;  // 3D mesh faces: drawn through the depth buffer
    std::uint32_t first = 0, count = 0;
};

struct TextureItem {
    TextureId id = kNoTexture;
    TextureDraw draw;
};

struct TextItem {
    std::string text;
    PointF anchor;
    TextStyle style;
};

// A renderer's mesh faces as last added, with all they were worked out
// from: a frame that changes none of it adds them again as they were.
struct FaceKey {
    glm::mat4 viewProj{1.0f};
    RectF pixels;
    glm::vec3 eye{0.0f};
    Color material;
    glm::vec3 toLight{0.0f};
    Color light, ambient, fogColor;
    float fogDensity = 0;
    std::uint32_t flags = 0;  // culling inverted, lit, fog on, fog squared
    std::uint32_t geometry[2] = {0, 0};  // the owner's stamp of its world vertices
    bool operator==(const FaceKey& o) const;  // bit for bit
};
struct FaceCache {
    const void* owner = nullptr;
    FaceKey key;  // of the last faces asked for
    bool filled = false;  // the faces below are those of `key`
    std::vector<Triangle> tris;
    std::vector<raster::VertexDepths> depths;
    std::vector<std::pair<float, std::uint32_t>> items;  // depth and triangle count
};
// Two, for a renderer seen by two cameras a frame (a reflection).
struct FaceCaches {
    FaceCache slot[2];
    int last = 0;  // the slot used last
};

// Indices of `items` (in the order added) by layer, order, depth far to
// near, and the order added.
void DrawOrder(const std::vector<Item>& items, std::vector<std::uint32_t>& order);

class DrawList {
public:
    View view;

    void Reset();
    // Sorting keys of the renderer whose geometry follows.
    void Begin(const Renderer& r);

    // A triangle in clip space, clipped at the near plane, culled by facing
    // when `cull` is set. A `depthTested` one (a mesh face) is drawn through
    // the depth buffer of its sorting layer and order, so faces that
    // intersect or sort wrongly by their mean depth still hide each other
    // per pixel; others (sprites, lines, particles) draw in sorted order.
    void ClipTriangle(const glm::vec4 clip[3], const Rgba colors[3], bool cull, bool depthTested = false);
    // True when ClipTriangle would surely draw nothing of the triangle: out of
    // view, or (with `cull`) turned away while wholly in front of the camera.
    bool Rejects(const glm::vec4 clip[3], bool cull) const;
    // The same of a triangle by its projected corners.
    bool Rejects(const ProjectedVertex& a, const ProjectedVertex& b, const ProjectedVertex& c, bool cull) const;
    // ClipTriangle of one that Rejects has let through.
    void ClipPassed(const glm::vec4 clip[3], const Rgba colors[3], bool cull, bool depthTested = false);
    // ClipPassed of projected corners; those all `front` need no clipping
    // (nor culling again: Rejects, given the same `cull`, has done it).
    void ClipPassed(const ProjectedVertex& a, const ProjectedVertex& b, const ProjectedVertex& c,
                    const Rgba colors[3], bool cull, bool depthTested = false);
    // Several triangles (already in canvas space) drawn as one item.
    std::uint32_t BeginGroup() const { return static_cast<std::uint32_t>(tris_.size()); }
    void PushTriangle(const Triangle& t) {
        tris_.push_back(t);
        triDepths_.push_back({});
    }
    // One with its corners' depths, for a group drawn through the depth buffer.
    void PushTriangle(const Triangle& t, const raster::VertexDepths& depths) {
        tris_.push_back(t);
        triDepths_.push_back(depths);
    }
    void EndGroup(std::uint32_t first, float depth, bool depthTested = false);
    // A rectangle with corners bl, br, tr, tl in world space: filled with a
    // colour, or drawn with a texture region (texture pixels, rows top down).
    // Returns the rectangle's sorting depth, or nothing when it is not drawn.
    std::optional<float> Quad(const glm::vec3 corners[4], const TexturePtr& texture, const RectI& region,
                              const Color& tint, bool flipX, bool flipY, bool cull);
    void Text(std::string text, PointF anchor, const TextStyle& style, float depth);

    // Mesh faces added since a mark, kept; and added again.
    std::size_t itemMark() const { return items_.size(); }
    std::size_t triangleMark() const { return tris_.size(); }
    void SaveFaces(std::size_t itemMark, std::size_t triangleMark, FaceCache& into) const;
    void AddFaces(const FaceCache& from);

    // Sorts and draws onto the view's canvas.
    void Draw();

    int itemCount() const { return static_cast<int>(items_.size()); }

private:
    void AddItem(ItemKind kind, float depth, std::uint32_t first, std::uint32_t count, bool depthTested = false) {
        Item it;
        it.depthTested = depthTested;
        it.layer = layer_;
        it.order = order_;
        it.depth = std::isfinite(depth) ? depth : 0.0f;
        it.seq = seq_++;
        it.kind = kind;
        it.first = first;
        it.count = count;
        items_.push_back(it);
    }
    void FlushBatch();
    bool BackFacing(const PointF pt[3]) const;  // of a triangle in canvas space

    int layer_ = 0, order_ = 0;
    std::uint32_t seq_ = 0;
    std::vector<Item> items_;
    std::vector<std::uint32_t> drawOrder_;  // items_ indices in drawing order
    std::vector<Triangle> tris_;
    std::vector<raster::VertexDepths> triDepths_;  // one per triangle
    std::vector<TextureItem> textures_;
    std::vector<TextItem> texts_;
    std::vector<Triangle> batch_;
    std::vector<raster::VertexDepths> batchDepths_;
    bool batchDepthTested_ = false;
    raster::DepthBuffer depth_;
};

// Inline: called for every face of every mesh.
inline bool DrawList::BackFacing(const PointF pt[3]) const {
    // Front faces wind clockwise on a y-up screen: positive area y-down.
    const float area = (pt[1].x - pt[0].x) * (pt[2].y - pt[0].y) - (pt[1].y - pt[0].y) * (pt[2].x - pt[0].x);
    return view.invertCulling ? area >= 0 : area <= 0;
}

inline bool DrawList::Rejects(const ProjectedVertex& a, const ProjectedVertex& b, const ProjectedVertex& c,
                       bool cull) const {
    // Wholly outside one side of the view: nothing to draw.
    // Bitwise, not short-circuit: the tests of a mesh's faces go either way.
    if ((a.outside & b.outside & c.outside) | !(a.finite & b.finite & c.finite)) return true;
    // Facing is known before clipping only when no corner needs it.
    if (!cull | !(a.front & b.front & c.front)) return false;
    const PointF pt[3] = {a.pt, b.pt, c.pt};
    return BackFacing(pt);
}

inline void DrawList::ClipPassed(const ProjectedVertex& a, const ProjectedVertex& b, const ProjectedVertex& c,
                          const Rgba colors[3], bool cull, bool depthTested) {
    if (!a.front || !b.front || !c.front) {
        const glm::vec4 clip[3] = {a.clip, b.clip, c.clip};
        ClipPassed(clip, colors, cull, depthTested);
        return;
    }
    // As the clipping path does it for a triangle wholly in front; Rejects
    // has already culled it by facing.
    const PointF pt[3] = {a.pt, b.pt, c.pt};
    float depth = 0;
    depth += a.z;
    depth += b.z;
    depth += c.z;
    depth /= 3;
    const auto first = static_cast<std::uint32_t>(tris_.size());
    tris_.push_back({{{pt[0], colors[0]}, {pt[1], colors[1]}, {pt[2], colors[2]}}});
    triDepths_.push_back({a.z, b.z, c.z});
    AddItem(ItemKind::Triangles, depth, first, 1, depthTested);
}

// Flat shading of a world-space face by the scene's light.
struct Shading {
    glm::vec3 toLight{0.0f, 1.0f, 0.0f};  // unit, towards the light
    Color light = Color::white;
    Color ambient{0.4f, 0.4f, 0.4f, 1.0f};
    // The light's pattern, laid across its x/y plane (none: plain light).
    const Texture2D* cookie = nullptr;
    // The light's right and up over the pattern's size: a world point's texture coordinates.
    glm::vec3 cookieRight{1.0f, 0.0f, 0.0f}, cookieUp{0.0f, 0.0f, 1.0f};
    static Shading Current();
    Color Shade(const Color& base, const glm::vec3& faceNormal) const;
    // At a world point: the light there goes through the pattern.
    Color Shade(const Color& base, const glm::vec3& faceNormal, const glm::vec3& world) const;
    // The pattern's colour and alpha at a world point (white without one).
    Color CookieAt(const glm::vec3& world) const;
};

// The scene's fog as seen from one camera.
struct Fog {
    bool on = false;
    Color color = Color::white;
    float density = 0.0f;
    bool squared = true;
    glm::vec3 eye{0.0f};
    static Fog Current(const View& view);
    // What is left of a colour's own at a distance (1 without fog).
    float Keep(float distance) const;
    float KeepAt(const glm::vec3& world) const { return on ? Keep(glm::length(world - eye)) : 1.0f; }
    // `keep` of the colour's own, the rest fog; alpha kept.
    Color Mix(const Color& c, float keep) const;
    Color Apply(const Color& c, const glm::vec3& world) const { return on ? Mix(c, KeepAt(world)) : c; }
};

// A canvas's copies of flipped textures. ForgetCanvas before a canvas made
// by the renderer goes; SweepTextures drops copies of dead textures.
TextureId FlippedTextureId(Canvas2D& canvas, const TexturePtr& texture, bool flipX, bool flipY);
void ForgetCanvas(Canvas2D& canvas);
void SweepTextures();

// Mean colour of a texture (sampled sparsely).
Color AverageColor(const Texture2D& texture);

// Draws a mesh's triangles from world-space vertices. With caches (their
// owner's, `geometry` changing whenever `world` does) an untextured mesh
// seen twice alike keeps its faces, and adds them again while nothing changes.
void DrawMeshTriangles(DrawList& list, const std::vector<glm::vec3>& world, const std::vector<int>& triangles,
                       const std::vector<glm::vec2>& uv, const std::vector<Color>& colors, const Material* material,
                       FaceCaches* caches = nullptr, const void* owner = nullptr, std::uint64_t geometry = 0);

}  // namespace eng::render_internal
