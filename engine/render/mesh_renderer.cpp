/*
 * Turns a mesh plus a transform into world-space vertices and hands them, with a material, to the
 * draw list. Both renderers rebuild their vertices only when the mesh pointer, the mesh version or
 * the transform version differs from the cached one; the skinned one also watches its weights
 * version. They then meet in CollectMesh, which tries the textured four-corner path first and
 * falls back to plain triangles. MeshFilter supplies the mesh for MeshRenderer and decides when a
 * shared mesh must be duplicated before editing.
 */
#include "engine/render/mesh_renderer.h"

#include <cmath>

#include "engine/core/clone.h"
#include "engine/log/log.h"
#include "engine/render/internal/draw_list.h"
#include "engine/render/internal/geometry.h"
#include "engine/render/internal/int_text.h"

namespace eng {

namespace {
// Copies of live objects (engine/core/clone.h) carry their meshes.
const bool kFilterCopier = RegisterCopier<MeshFilter>([](const MeshFilter& from, MeshFilter& to, const CloneMap&) {
    // Handing the mesh over as shared leaves the copy's own_ false, so the first mesh() call on
    // the copy duplicates it instead of editing the original's mesh.
    to.SetSharedMesh(from.sharedMesh());
});
const bool kMeshCopier = RegisterCopier<MeshRenderer>(
    [](const MeshRenderer& from, MeshRenderer& to, const CloneMap&) { to.CopySettingsFrom(from); });
}  // namespace

namespace {

using render_internal::IntText;

// One material object serves every caller, so a change made to it shows on all objects that use
// it.
const MaterialPtr& DefaultMaterial() {
    static MaterialPtr m = Material::Create(Color::white, "Default-Material");
    return m;
}

// A textured four-corner mesh (a quad, a picture, a mirror) is drawn with its
// texture; other textured meshes take texture colours at their vertices.
bool DrawTexturedQuad(render_internal::DrawList& list, const Mesh& mesh, const std::vector<glm::vec3>& world,
                      const Material& mat) {
    // Returning false means nothing was drawn and the caller must take the general path. The
    // counts are checked before the fixed loops below index four texture coordinates and four
    // world positions.
    const TexturePtr& tex = mat.mainTexture;
    if (!tex || mesh.vertexCount() != 4 || mesh.triangles().size() != 6 || mesh.uv().size() != 4) return false;
    const auto& uv = mesh.uv();
    glm::vec2 lo = uv[0], hi = uv[0];
    for (const auto& t : uv) {
        lo = glm::min(lo, t);
        hi = glm::max(hi, t);
    }
    // bl, br, tr, tl by texture coordinates.
    const glm::vec2 want[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    // Vertex order is not relied on: each wanted corner takes the vertex whose texture coordinate
    // is nearest, so any ordering of the four vertices gives bl, br, tr, tl.
    glm::vec3 corners[4];
    for (int k = 0; k < 4; ++k) {
        int best = 0;
        float bestD = 1e30f;
        for (int i = 0; i < 4; ++i) {
            const float d = glm::dot(uv[i] - want[k], uv[i] - want[k]);
            if (d < bestD) {
                bestD = d;
                best = i;
            }
        }
        corners[k] = world[best];
    }
    // Offset and scale pick the region; a region wrapping past the edge shows its first tile.
    const glm::vec2 a = lo * mat.mainTextureScale + mat.mainTextureOffset;
    // With a scale of 0.5 and an offset of 0.5, coordinates 0..1 become a = 0.5 and b = 1. On a
    // 256x256 texture that gives a region at x 128, y 0, 128 pixels wide and high: the upper right
    // quarter.
    const glm::vec2 b = hi * mat.mainTextureScale + mat.mainTextureOffset;
    // Subtracting the whole tile brings the region's start into 0..1, also for negative
    // coordinates. A scale of -1 gives a = 0 and b = -1, so base is -1 and the region is again
    // 0..1, with the mirroring passed on as a.x > b.x.
    const glm::vec2 base = glm::floor(glm::min(a, b));
    const glm::vec2 u0 = glm::min(a, b) - base;
    const glm::vec2 u1 = glm::min(glm::max(a, b) - base, glm::vec2(1.0f));
    const float W = float(tex->width()), H = float(tex->height());
    // Texture coordinates run up, texture rows down.
    const RectI region{static_cast<int>(std::lround(u0.x * W)), static_cast<int>(std::lround((1.0f - u1.y) * H)),
                       std::max(1, static_cast<int>(std::lround((u1.x - u0.x) * W))),
                       std::max(1, static_cast<int>(std::lround((u1.y - u0.y) * H)))};
    Color tint = mat.color;
    if (mat.lit()) {
        // The cross product of the left edge and the diagonal points out of the front: for a quad
        // in the xy plane with u along +x and v along +y it gives -z. A quad with no area has no
        // normal and keeps its unshaded tint.
        glm::vec3 n = glm::cross(corners[3] - corners[0], corners[2] - corners[0]);
        const float len = glm::length(n);
        if (len > 0) tint = render_internal::Shading::Current().Shade(tint, n / len, (corners[0] + corners[2]) * 0.5f);
    }
    // Fog goes on after shading, measured at the midpoint of the diagonal, so the whole quad gets
    // one colour.
    tint = render_internal::Fog::Current(list.view).Apply(tint, (corners[0] + corners[2]) * 0.5f);
    list.Quad(corners, tex, region, tint, a.x > b.x, a.y > b.y, true);
    return true;
}

// `world` must hold one position per mesh vertex, in the same order, because triangles, texture
// coordinates and colours are looked up by the same index. Callers without a face cache leave
// `faces` null and the stamp at 0.
void CollectMesh(render_internal::DrawList& list, const Renderer& r, const Mesh& mesh,
                 const std::vector<glm::vec3>& world, render_internal::FaceCaches* faces = nullptr,
                 std::uint64_t worldStamp = 0) {
    const Material* mat = r.sharedMaterial() ? r.sharedMaterial().get() : DefaultMaterial().get();
    // A fully transparent material draws nothing, so this stops before any geometry work.
    if (mat->color.a <= 0) return;
    if (DrawTexturedQuad(list, mesh, world, *mat)) return;
    render_internal::DrawMeshTriangles(list, world, mesh.triangles(), mesh.uv(), mesh.colors(), mat, faces, &r,
                                       worldStamp);
}

}  // namespace

// Copy on first write: a shared mesh is duplicated once and own_ then makes later calls return the
// same copy. A mesh named "Cube" becomes "Cube Instance". The returned reference is to the
// filter's own pointer, so it follows a later SetSharedMesh or SetMesh.
const MeshPtr& MeshFilter::mesh() {
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>();
        own_ = true;
    } else if (!own_) {
        auto copy = std::make_shared<Mesh>(*mesh_);
        copy->name = mesh_->name + " Instance";
        mesh_ = std::move(copy);
        own_ = true;
    }
    return mesh_;
}

// --- MeshRenderer --------------------------------------------------------------

Bounds MeshRenderer::bounds() const {
    auto* mf = filter_.Get(gameObject());
    if (!mf || !mf->sharedMesh()) return Bounds(transform()->position(), glm::vec3(0));
    const MeshPtr& mesh = mf->sharedMesh();
    const unsigned tv = transform()->version();
    // These keys are separate from those in Collect, since either method may run first after a
    // change and must not mark the other's data as current. Holding the mesh pointer also keeps
    // the old mesh alive, so a new mesh can't appear at the same address and pass for it.
    if (boundsMesh_ != mesh || boundsMeshVersion_ != mesh->version() || boundsTransformVersion_ != tv) {
        bounds_ = render_internal::TransformBounds(transform()->localToWorldMatrix(), mesh->bounds());
        boundsMesh_ = mesh;
        boundsMeshVersion_ = mesh->version();
        boundsTransformVersion_ = tv;
    }
    return bounds_;
}

void MeshRenderer::Collect(render_internal::DrawList& list) {
    auto* mf = filter_.Get(gameObject());
    if (!mf || !mf->sharedMesh()) return;
    const MeshPtr& mesh = mf->sharedMesh();
    const unsigned tv = transform()->version();
    if (cachedMesh_ != mesh || cachedMeshVersion_ != mesh->version() || cachedTransformVersion_ != tv) {
        const glm::mat4& m = transform()->localToWorldMatrix();
        world_.resize(mesh->vertices().size());
        for (std::size_t i = 0; i < world_.size(); ++i) world_[i] = glm::vec3(m * glm::vec4(mesh->vertices()[i], 1.0f));
        cachedMesh_ = mesh;
        cachedMeshVersion_ = mesh->version();
        cachedTransformVersion_ = tv;
        // The stamp goes with faces_ to the draw call, so face data built from earlier positions
        // can be told from current data.
        ++worldStamp_;
    }
    if (!faces_) faces_ = std::make_shared<render_internal::FaceCaches>();
    CollectMesh(list, *this, *mesh, world_, faces_.get(), worldStamp_);
}

// --- SkinnedMeshRenderer ----------------------------------------------------------

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= static_cast<int>(weights_.size())) return 0.0f;
    return weights_[index];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        Log::Warning("SkinnedMeshRenderer on " + name() + ": no blend shape " + IntText(index) +
                     " (the mesh has " + IntText(blendShapeCount()) + ")");
        return;
    }
    // Weights are stored only from the first valid set onward; until then GetBlendShapeWeight
    // answers 0 from its range check.
    if (static_cast<int>(weights_.size()) < blendShapeCount()) weights_.resize(blendShapeCount(), 0.0f);
    // Setting the same value again leaves the version alone, so code that sets weights every frame
    // doesn't force Collect to rebuild the vertices.
    if (weights_[index] != weight) {
        weights_[index] = weight;
        ++weightsVersion_;
    }
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh_) return Bounds(transform()->position(), glm::vec3(0));
    return render_internal::TransformBounds(transform()->localToWorldMatrix(), mesh_->bounds());
}

void SkinnedMeshRenderer::Collect(render_internal::DrawList& list) {
    if (!mesh_) return;
    const unsigned tv = transform()->version();
    if (cachedMesh_ != mesh_ || cachedMeshVersion_ != mesh_->version() || cachedTransformVersion_ != tv ||
        cachedWeightsVersion_ != weightsVersion_) {
        std::vector<glm::vec3> local = mesh_->vertices();
        // The two counts can differ: weights_ is shorter before the first set, and longer after a
        // switch to a mesh with fewer shapes.
        const int shapes = std::min(blendShapeCount(), static_cast<int>(weights_.size()));
        for (int s = 0; s < shapes; ++s) {
            // Offsets are added in mesh space, before the transform, and add up across shapes. A
            // weight of 50 gives 0.5, so an offset of 0.2 moves the vertex by 0.1.
            const float w = weights_[s] / 100.0f;
            if (w == 0.0f) continue;
            const auto& d = mesh_->BlendShapeDeltas(s);
            for (std::size_t i = 0; i < local.size() && i < d.size(); ++i) local[i] += d[i] * w;
        }
        const glm::mat4& m = transform()->localToWorldMatrix();
        world_.resize(local.size());
        for (std::size_t i = 0; i < local.size(); ++i) world_[i] = glm::vec3(m * glm::vec4(local[i], 1.0f));
        cachedMesh_ = mesh_;
        cachedMeshVersion_ = mesh_->version();
        cachedTransformVersion_ = tv;
        cachedWeightsVersion_ = weightsVersion_;
    }
    CollectMesh(list, *this, *mesh_, world_);
}

GameObject* CreatePrimitive(PrimitiveType type, const std::string& name) {
    // The names must stay in the order of PrimitiveType, whose value is the index.
    static const char* kNames[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
    GameObject* go = GameObject::Create(name.empty() ? kNames[static_cast<int>(type)] : name);
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::SharedPrimitive(type));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
    return go;
}

}  // namespace eng
