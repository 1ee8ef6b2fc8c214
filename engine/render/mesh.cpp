/*
 * Builds and edits triangle meshes. Six generators put vertices into a Builder, which fixes the
 * winding of the triangles and passes its arrays to a new Mesh through the same setters that
 * callers use. The setters replace whole arrays and call Changed() once they take effect; bad
 * triangle lists and wrong-sized blend shapes are logged and leave the mesh as it was. Vertices
 * must be set before triangles and blend shapes, which are checked against their count.
 */
#include "engine/render/mesh.h"

#include <array>
#include <cmath>

#include "engine/log/log.h"
#include "engine/render/internal/int_text.h"

namespace eng {

namespace {

using render_internal::IntText;

const std::vector<glm::vec3>& NoDeltas() {
    static const std::vector<glm::vec3> none;
    return none;
}

// Geometry under construction; triangles are turned to face `outward`.
struct Builder {
    std::vector<glm::vec3> v;
    std::vector<glm::vec3> n;
    std::vector<glm::vec2> uv;
    std::vector<int> t;

    int Add(glm::vec3 p, glm::vec3 normal, glm::vec2 tex) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(tex);
        return static_cast<int>(v.size()) - 1;
    }
    // Clockwise seen from the side `outward` points to.
    void Tri(int a, int b, int c, glm::vec3 outward) {
        // The cross product decides the winding: when it points against `outward`, swapping b and
        // c turns it round. RecalculateNormals uses the same product, so on these shapes its
        // normals point outward too.
        const glm::vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
        if (glm::dot(face, face) < 1e-14f) return;  // degenerate (a pole)
        if (glm::dot(face, outward) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    // Convex shapes around the origin: outward is away from the centre.
    void TriConvex(int a, int b, int c) { Tri(a, b, c, (v[a] + v[b] + v[c]) / 3.0f); }

    // Vertices go first because SetTriangles checks indices against them. The arrays are moved
    // out, so a Builder makes one mesh.
    std::shared_ptr<Mesh> Make(const std::string& name) {
        auto m = std::make_shared<Mesh>();
        m->name = name;
        m->SetVertices(std::move(v));
        m->SetNormals(std::move(n));
        m->SetUVs(std::move(uv));
        m->SetTriangles(std::move(t));
        return m;
    }
};

constexpr float kPi = 3.14159265358979f;

// Revolves a profile of (radius, y) points around the y axis.
void Lathe(Builder& b, const std::vector<glm::vec2>& profile, const std::vector<glm::vec3>& profileNormals,
           int segments) {
    // Indices start after what the builder already holds. The profile needs at least two rows, as
    // the texture's v divides by rows - 1.
    const int base = static_cast<int>(b.v.size());
    const int rows = static_cast<int>(profile.size());
    for (int i = 0; i < rows; ++i)
        for (int s = 0; s <= segments; ++s) {
            // The last column repeats the first one's position, so the texture can run from u 0 to
            // 1 without wrapping back at the seam.
            const float a = 2 * kPi * s / segments;
            const float c = std::cos(a), sn = std::sin(a);
            const glm::vec2 p = profile[i];
            const glm::vec3 pn = profileNormals[i];
            b.Add({p.x * c, p.y, p.x * sn}, glm::normalize(glm::vec3(pn.x * c, pn.y, pn.x * sn) + 1e-9f),
                  {float(s) / segments, float(i) / (rows - 1)});
        }
    const int stride = segments + 1;
    for (int i = 0; i + 1 < rows; ++i)
        for (int s = 0; s < segments; ++s) {
            // With 16 segments a row has 17 vertices: from base 0, row 1 and s 2 give a = 19 and c
            // = 36, the same column one row on.
            const int a = base + i * stride + s, c = a + stride;
            b.TriConvex(a, a + 1, c + 1);
            b.TriConvex(a, c + 1, c);
        }
}

// Half-sphere profile from the pole at `poleY` to the equator at `equatorY`.
void Cap(std::vector<glm::vec2>& prof, std::vector<glm::vec3>& norms, float equatorY, float dir, int rings,
         bool fromPole) {
    for (int k = 0; k <= rings; ++k) {
        // Callers join two caps into one profile running from bottom to top, so the lower cap
        // starts at its pole and the upper at its equator.
        const int i = fromPole ? k : rings - k;
        const float a = (kPi / 2) * (1.0f - float(i) / rings);  // pole: pi/2, equator: 0
        const float r = 0.5f * std::cos(a);
        const float y = equatorY + dir * 0.5f * std::sin(a);
        prof.push_back({r, y});
        norms.push_back({std::cos(a), dir * std::sin(a), 0});
    }
}

std::shared_ptr<Mesh> MakeCube() {
    Builder b;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int ax = 0; ax < 3; ++ax)
        for (float sgn : {1.0f, -1.0f}) {
            // Faces do not share vertices, so each keeps a flat normal and the full texture: 24
            // vertices in all.
            const glm::vec3 n = axes[ax] * sgn;
            const glm::vec3 u = axes[(ax + 1) % 3], w = axes[(ax + 2) % 3];
            const int i0 = b.Add(n * 0.5f - u * 0.5f - w * 0.5f, n, {0, 0});
            const int i1 = b.Add(n * 0.5f + u * 0.5f - w * 0.5f, n, {1, 0});
            const int i2 = b.Add(n * 0.5f + u * 0.5f + w * 0.5f, n, {1, 1});
            const int i3 = b.Add(n * 0.5f - u * 0.5f + w * 0.5f, n, {0, 1});
            b.Tri(i0, i1, i2, n);
            b.Tri(i0, i2, i3, n);
        }
    return b.Make("Cube");
}

std::shared_ptr<Mesh> MakeSphere() {
    Builder b;
    std::vector<glm::vec2> prof;
    std::vector<glm::vec3> norms;
    Cap(prof, norms, 0.0f, -1.0f, 6, true);
    // Both caps include the equator; dropping the lower one's copy leaves 6 + 7 = 13 rows with no
    // doubled ring.
    prof.pop_back();
    norms.pop_back();
    Cap(prof, norms, 0.0f, 1.0f, 6, false);
    Lathe(b, prof, norms, 16);
    return b.Make("Sphere");
}

std::shared_ptr<Mesh> MakeCapsule() {
    Builder b;
    std::vector<glm::vec2> prof;
    std::vector<glm::vec3> norms;
    // Here both equators stay, at y -0.5 and 0.5: the band Lathe puts between them is the straight
    // side. The whole is 2 high and 1 wide.
    Cap(prof, norms, -0.5f, -1.0f, 4, true);
    Cap(prof, norms, 0.5f, 1.0f, 4, false);
    Lathe(b, prof, norms, 16);
    return b.Make("Capsule");
}

std::shared_ptr<Mesh> MakeCylinder() {
    Builder b;
    Lathe(b, {{0.5f, -1.0f}, {0.5f, 1.0f}}, {{1, 0, 0}, {1, 0, 0}}, 16);
    // The end discs get their own vertices, because the side's normals point outward and these
    // point up or down; that keeps the rim sharp.
    for (float y : {-1.0f, 1.0f}) {
        const glm::vec3 n(0, y, 0);
        const int centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
        const int first = static_cast<int>(b.v.size());
        for (int s = 0; s <= 16; ++s) {
            const float a = 2 * kPi * s / 16;
            b.Add({0.5f * std::cos(a), y, 0.5f * std::sin(a)}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int s = 0; s < 16; ++s) b.Tri(centre, first + s, first + s + 1, n);
    }
    return b.Make("Cylinder");
}

std::shared_ptr<Mesh> MakePlane() {
    Builder b;
    constexpr int kCells = 10;
    // A 10 by 10 unit grid of 121 vertices. Positions fall from 5 to -5 while u and v fall from 1
    // to 0, so u grows with x and v with z.
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            b.Add({5.0f - x, 0, 5.0f - z}, {0, 1, 0}, {1.0f - float(x) / kCells, 1.0f - float(z) / kCells});
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            const int a = z * (kCells + 1) + x, c = a + kCells + 1;
            b.Tri(a, a + 1, c + 1, {0, 1, 0});
            b.Tri(a, c + 1, c, {0, 1, 0});
        }
    return b.Make("Plane");
}

std::shared_ptr<Mesh> MakeQuad() {
    Builder b;
    const glm::vec3 n(0, 0, -1);
    const int bl = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    const int br = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    const int tl = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    const int tr = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    b.Tri(bl, tl, tr, n);
    b.Tri(bl, tr, br, n);
    return b.Make("Quad");
}

}  // namespace

void Mesh::SetVertices(std::vector<glm::vec3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    Changed();
}

void Mesh::SetTriangles(std::vector<int> t) {
    // Both checks come before the assignment, so a refused list leaves the old triangles in place.
    if (t.size() % 3 != 0) {
        Log::Error("Mesh.SetTriangles on " + name + ": " + IntText(static_cast<long long>(t.size())) +
                   " indices is not a whole number of triangles");
        return;
    }
    for (int i : t)
        if (i < 0 || i >= vertexCount()) {
            Log::Error("Mesh.SetTriangles on " + name + ": index " + IntText(i) + " is outside the " +
                       IntText(vertexCount()) + " vertices");
            return;
        }
    triangles_ = std::move(t);
    Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> n) {
    normals_ = std::move(n);
    Changed();
}
void Mesh::SetUVs(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    Changed();
}
void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    bounds_ = {};
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0));
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // SetVertices does not recheck the triangles, so a shorter vertex list can leave indices
        // out of range here.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount() || b >= vertexCount() || c >= vertexCount()) continue;
        const glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product's length is twice the triangle's area, so larger faces weigh more in a
        // shared vertex's normal.
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (auto& x : n) {
        const float len = glm::length(x);
        // A vertex that no face uses, or whose faces cancel out, has no direction and gets
        // straight up.
        x = len > 0 ? x / len : glm::vec3(0, 1, 0);
    }
    normals_ = std::move(n);
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    glm::vec3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& p : vertices_) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_.SetMinMax(lo, hi);
}

std::string Mesh::GetBlendShapeName(int index) const {
    if (index < 0 || index >= blendShapeCount()) return {};
    return shapes_[index].name;
}

// Names may repeat; the first one added is found.
int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    for (int i = 0; i < blendShapeCount(); ++i)
        if (shapes_[i].name == shapeName) return i;
    return -1;
}

void Mesh::AddBlendShapeFrame(const std::string& shapeName, std::vector<glm::vec3> deltaVertices) {
    if (deltaVertices.size() != vertices_.size()) {
        Log::Error("Mesh.AddBlendShapeFrame on " + name + ": " +
                   IntText(static_cast<long long>(deltaVertices.size())) + " offsets for " +
                   IntText(vertexCount()) + " vertices");
        return;
    }
    shapes_.push_back({shapeName, std::move(deltaVertices)});
    Changed();
}

void Mesh::AddScaleBlendShape(const std::string& shapeName, const glm::vec3& scale, const glm::vec3& pivot) {
    std::vector<glm::vec3> d;
    d.reserve(vertices_.size());
    // The offset to the scaled position: with pivot y 0.5 and scale 0.1, a vertex at y 1.5 goes to
    // 0.6, an offset of -0.9.
    for (const auto& p : vertices_) d.push_back(pivot + (p - pivot) * scale - p);
    AddBlendShapeFrame(shapeName, std::move(d));
}

const std::vector<glm::vec3>& Mesh::BlendShapeDeltas(int index) const {
    if (index < 0 || index >= blendShapeCount()) return NoDeltas();
    return shapes_[index].deltas;
}

// Gives a fresh mesh on each call, which the caller can edit alone; a value outside the enum gives
// a cube.
std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return MakeSphere();
        case PrimitiveType::Capsule: return MakeCapsule();
        case PrimitiveType::Cylinder: return MakeCylinder();
        case PrimitiveType::Cube: return MakeCube();
        case PrimitiveType::Plane: return MakePlane();
        case PrimitiveType::Quad: return MakeQuad();
    }
    return MakeCube();
}

// Made on first use and then kept. Callers get the same mesh, so an edit by one shows for all. The
// type's value is the index, so a new type needs a larger array.
std::shared_ptr<Mesh> Mesh::SharedPrimitive(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, 6> shared;
    auto& m = shared[static_cast<int>(type)];
    if (!m) m = CreatePrimitive(type);
    return m;
}

}  // namespace eng
