// Meshes in the world: MeshFilter holds the mesh, MeshRenderer draws it with
// its material, lit flat by the scene's directional light. SkinnedMeshRenderer
// holds its own mesh and blend-shape weights (0..100) and draws the mesh with
// the weighted shapes applied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace eng::render_internal {
struct FaceCaches;
}

namespace eng {

class MeshFilter : public Component {
    PG_COMPONENT(MeshFilter, Component)
public:
    MeshFilter() { state().ticks = false; }
    const MeshPtr& sharedMesh() const { return mesh_; }
    void SetSharedMesh(MeshPtr m) {
        mesh_ = std::move(m);
        own_ = false;
    }
    // This filter's own copy, made on first use (an empty mesh if none).
    const MeshPtr& mesh();
    void SetMesh(MeshPtr m) {
        mesh_ = std::move(m);
        own_ = true;
    }

private:
    MeshPtr mesh_;
    bool own_ = false;
};

class MeshRenderer : public Renderer {
    PG_COMPONENT(MeshRenderer, Renderer)
public:
    Bounds bounds() const override;
    void Collect(render_internal::DrawList& list) override;

private:
    mutable CachedComponent<MeshFilter> filter_;  // read at every draw
    // World-space vertices, kept while the transform and the mesh are unchanged.
    MeshPtr cachedMesh_;
    unsigned cachedMeshVersion_ = 0, cachedTransformVersion_ = 0;
    std::vector<glm::vec3> world_;
    std::uint64_t worldStamp_ = 0;  // counts recomputations of world_
    std::shared_ptr<render_internal::FaceCaches> faces_;
    // bounds() is asked several times a frame (visibility, every camera).
    mutable MeshPtr boundsMesh_;
    mutable unsigned boundsMeshVersion_ = 0, boundsTransformVersion_ = 0;
    mutable Bounds bounds_;
};

class SkinnedMeshRenderer : public Renderer {
    PG_COMPONENT(SkinnedMeshRenderer, Renderer)
public:
    const MeshPtr& sharedMesh() const { return mesh_; }
    void SetSharedMesh(MeshPtr m) { mesh_ = std::move(m); }

    // 0 for an index the mesh does not have; setting one is logged and skipped.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    int blendShapeCount() const { return mesh_ ? mesh_->blendShapeCount() : 0; }

    Bounds bounds() const override;
    void Collect(render_internal::DrawList& list) override;

private:
    MeshPtr mesh_;
    std::vector<float> weights_;
    unsigned weightsVersion_ = 1;
    MeshPtr cachedMesh_;
    unsigned cachedMeshVersion_ = 0, cachedTransformVersion_ = 0, cachedWeightsVersion_ = 0;
    std::vector<glm::vec3> world_;
};

// An object with a MeshFilter (shared primitive mesh) and a MeshRenderer with
// a white material. Colliders are added by the physics module's own helper.
GameObject* CreatePrimitive(PrimitiveType type, const std::string& name = "");

}  // namespace eng
