// MeshDeformer: dents a car body's own mesh copy around each hard contact.
// The vertices are split once into spatial chunks so that a dent visits only
// the vertices near it. With the threading switches on, the chunk set-up and
// each dent run as jobs on the shared worker pool; the moved vertices reach
// the drawn mesh once a frame on the main thread, which also raises smoke and
// fire on the car's VehicleDamageEffect as the dents add up.
#pragma once

#include <atomic>
#include <cfloat>
#include <memory>
#include <deque>
#include <mutex>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/jobs/worker_pool.h"
#include "engine/render/bounds.h"
#include "engine/render/mesh.h"

namespace eng {
class GameObject;
class MeshFilter;
}  // namespace eng

struct DeformChunk {
    std::vector<int> vertexIndexes;
    eng::Bounds chunkBounds;  // mesh-local
};

class MeshDeformer : public eng::Component {
    PG_COMPONENT(MeshDeformer, eng::Component)
public:
    // --- settings (build data) ---------------------------------------------------
    bool UsePreCalulatedThreading = false;
    bool UseRuntimeThreading = false;
    std::vector<eng::Ptr<eng::GameObject>> ignoreObjects;
    int minChunksCubed = 2;
    int maxVertsPerChunk = 100;
    glm::vec2 minMaxCollisionVelocity{15.0f, 50.0f};
    glm::vec2 minMaxDeformationRange{0.0f, 5.0f};
    float deformationClampValue = FLT_MAX;
    bool limitDeformationToChunks = false;
    float startTimer = 0.1f;
    eng::Ptr<eng::MeshFilter> overrideMeshFilter;
    float SmokeValue = 15.0f;
    float FireValue = 40.0f;

    // Below this box side, or this deep, a chunk is no longer split: vertices
    // sharing one position cannot be separated.
    static constexpr int kMaxSplitDepth = 24;
    static constexpr float kMinSplitSize = 1e-5f;

    // --- operations ------------------------------------------------------------------
    void DeformMesh(const glm::vec3& deformPoint, const glm::vec3& relativeVelocity);
    void resetDeformation();
    static float RemapFloat(float value, float from1, float to1, float from2, float to2);
    static glm::vec3 RemapVector3(const glm::vec3& value, float fromMagnitude1, float toMagnitude1,
                                  float fromMagnitude2, float toMagnitude2);

    // --- chunking, public for its tests ---------------------------------------------
    static std::vector<DeformChunk> ChunkSetUp(const std::vector<glm::vec3>& vertices, const eng::Bounds& box,
                                               int chunksCubed, int maxVerts);
    static std::vector<DeformChunk> SplitChunk(const DeformChunk& chunk, const std::vector<glm::vec3>& vertices,
                                               int maxVerts, int depth = 0);

    // --- what the HUD, the tests and the bench read ---------------------------------
    float changedValue() const;
    bool changedMesh() const;
    std::vector<glm::vec3> currentVertices() const;
    // The published chunks; empty until the set-up has finished.
    std::shared_ptr<const std::vector<DeformChunk>> deformChunks() const;
    const eng::MeshPtr& baseMesh() const { return baseMesh_; }
    const eng::MeshPtr& deformingMesh() const { return deformingMesh_; }
    // Waits for the set-up and every dent job started so far.
    void WaitForJobs() { jobs_.Wait(); }

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const eng::Collision& c) override;

private:
    // What the jobs write, shared with them so none outlives it.
    struct Dent {
        std::vector<int> chunks;
        glm::vec3 point;
        glm::vec3 dent;
        float clamp;
        bool limitToChunks;
    };
    struct Working {
        std::mutex lock;
        std::vector<glm::vec3> vertices;
        float changedValue = 0.0f;
        bool changedMesh = false;
        // Dents handed to the pool, applied strictly in the order they came:
        // overlapping dents clamp, so their order decides the shape.
        std::deque<std::pair<Dent, std::shared_ptr<const std::vector<DeformChunk>>>> pending;
    };
    // Applies one dent; the caller holds w.lock.
    static void DoDeformationOnThread(Working& w, const std::vector<DeformChunk>& chunks, const Dent& d);
    // Applies every pending dent, oldest first.
    static void DrainPending(Working& w);
    void Publish(std::vector<DeformChunk> chunks);
    void ApplyChanges();

    eng::MeshPtr baseMesh_, deformingMesh_;
    std::shared_ptr<Working> working_ = std::make_shared<Working>();
    mutable std::mutex chunksLock_;
    std::shared_ptr<const std::vector<DeformChunk>> chunks_;
    bool started_ = false;
    eng::JobGroup jobs_;
};
