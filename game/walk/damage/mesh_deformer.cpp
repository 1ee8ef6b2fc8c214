/*
 * Dents a mesh where it is hit and lets the damage add up to smoke and fire. OnStart sorts the
 * vertices into chunks, so that a dent has to look at nearby ones alone. A contact goes from
 * OnCollisionEnter through DeformMesh, which turns it into a Dent in mesh space, to
 * DoDeformationOnThread, which moves the vertices in working_, in a job or at once. ApplyChanges
 * later copies them into the visible mesh. working_->lock guards the vertices, the pending dents
 * and the damage total; chunksLock_ guards the published chunk list.
 */
#include "game/walk/damage/mesh_deformer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "game/walk/damage/vehicle_damage_effect.h"

namespace {

bool Inside(const eng::Bounds& b, const glm::vec3& p) { return b.Contains(p); }

glm::vec3 NearestInBox(const eng::Bounds& b, const glm::vec3& p) { return glm::clamp(p, b.min(), b.max()); }

}  // namespace

// --- remapping ----------------------------------------------------------------------------

float MeshDeformer::RemapFloat(float value, float from1, float to1, float from2, float to2) {
    // Maps linearly without clamping: 30 from the range 10 to 50 into 0 to 1 gives 0.5, and 70
    // gives 1.5. from1 and to1 must differ.
    return (value - from1) * (to2 - from2) / (to1 - from1) + from2;
}

// Keeps the direction and remaps the length: a vector of length 20, from 10 to 50 into 0 to 1,
// comes out with length 0.25. A zero vector stays zero.
glm::vec3 MeshDeformer::RemapVector3(const glm::vec3& value, float fromMagnitude1, float toMagnitude1,
                                     float fromMagnitude2, float toMagnitude2) {
    const float len = glm::length(value);
    const glm::vec3 n = len > 0.0f ? value / len : glm::vec3(0.0f);
    glm::vec3 t = (value - n * fromMagnitude1) / (n * toMagnitude1 - n * fromMagnitude1);
    for (int i = 0; i < 3; ++i)
        if (std::isnan(t[i])) t[i] = 0.0f;  // a zero component of n gives 0/0
    return (n * toMagnitude2 - n * fromMagnitude2) * t + n * fromMagnitude2;
}

// --- chunks ---------------------------------------------------------------------------------

std::vector<DeformChunk> MeshDeformer::ChunkSetUp(const std::vector<glm::vec3>& vertices, const eng::Bounds& box,
                                                  int chunksCubed, int maxVerts) {
    std::vector<DeformChunk> chunks;
    const int count = static_cast<int>(vertices.size());
    // One chunk holds the whole mesh here, whatever maxVerts says.
    if (chunksCubed <= 1) {
        DeformChunk all;
        all.chunkBounds = box;
        all.vertexIndexes.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) all.vertexIndexes[static_cast<size_t>(i)] = i;
        chunks.push_back(std::move(all));
        return chunks;
    }
    // One percent larger than the mesh, so that vertices on its faces do not fall outside the grid
    // through rounding.
    const glm::vec3 size = box.size() * 1.01f;
    const glm::vec3 cell = size / static_cast<float>(chunksCubed);
    // The first cell lies at the high corner and the loops step down from it. A box 10 wide with 2
    // cells gives a size of 10.1, cells of 5.05, and centres at +2.525 and -2.525 from the middle.
    const glm::vec3 first = box.center + size * 0.5f - cell * 0.5f;
    // A vertex leaves this list once a cell takes it. On a border between cells it would otherwise
    // be in two chunks and be moved twice by one dent.
    std::vector<int> unassigned(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) unassigned[static_cast<size_t>(i)] = i;
    for (int x = 0; x < chunksCubed; ++x)
        for (int y = 0; y < chunksCubed; ++y)
            for (int z = 0; z < chunksCubed; ++z) {
                const glm::vec3 centre = first - cell * glm::vec3(float(x), float(y), float(z));
                DeformChunk chunk;
                chunk.chunkBounds = eng::Bounds(centre, cell);
                std::vector<int> rest;
                rest.reserve(unassigned.size());
                for (int index : unassigned) {
                    if (Inside(chunk.chunkBounds, vertices[static_cast<size_t>(index)]))
                        chunk.vertexIndexes.push_back(index);
                    else
                        rest.push_back(index);
                }
                // An empty cell took nothing, so the unassigned list stands as it is. Dropping
                // such cells means that a chunk's index says nothing about its place in the grid.
                if (chunk.vertexIndexes.empty()) continue;
                unassigned = std::move(rest);
                chunks.push_back(std::move(chunk));
            }
    std::vector<DeformChunk> kept, added;
    for (auto& chunk : chunks) {
        if (static_cast<int>(chunk.vertexIndexes.size()) > maxVerts) {
            for (auto& part : SplitChunk(chunk, vertices, maxVerts)) added.push_back(std::move(part));
        } else {
            kept.push_back(std::move(chunk));
        }
    }
    for (auto& part : added) kept.push_back(std::move(part));
    return kept;
}

// Halves the chunk along its longest side until the parts are small enough. The depth and size
// limits end the recursion where halving cannot help, such as many vertices at one spot.
std::vector<DeformChunk> MeshDeformer::SplitChunk(const DeformChunk& chunk, const std::vector<glm::vec3>& vertices,
                                                  int maxVerts, int depth) {
    const glm::vec3 size = chunk.chunkBounds.size();
    int axis = 0;
    if (size.y > size[axis]) axis = 1;
    if (size.z > size[axis]) axis = 2;
    const float length = size[axis];
    if (depth >= kMaxSplitDepth || length < kMinSplitSize) return {chunk};  // an oversized chunk stays whole

    glm::vec3 halfSize = size;
    // The halves overlap a little. A side of 9 gives two halves of 5 centred at +2.25 and -2.25,
    // covering -0.25 to 4.75 and -4.75 to 0.25. A vertex in the overlap goes to the first half,
    // and whatever the first does not contain goes to the second, so none is lost or doubled.
    halfSize[axis] = length / 1.8f;
    glm::vec3 offset(0.0f);
    offset[axis] = 0.25f * length;
    DeformChunk a, b;
    a.chunkBounds = eng::Bounds(chunk.chunkBounds.center + offset, halfSize);
    b.chunkBounds = eng::Bounds(chunk.chunkBounds.center - offset, halfSize);
    for (int index : chunk.vertexIndexes) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) continue;
        (Inside(a.chunkBounds, vertices[static_cast<size_t>(index)]) ? a : b).vertexIndexes.push_back(index);
    }
    std::vector<DeformChunk> result;
    for (DeformChunk* half : {&a, &b}) {
        if (half->vertexIndexes.empty()) continue;
        if (static_cast<int>(half->vertexIndexes.size()) > maxVerts) {
            for (auto& part : SplitChunk(*half, vertices, maxVerts, depth + 1)) result.push_back(std::move(part));
        } else {
            result.push_back(std::move(*half));
        }
    }
    return result;
}

// Swaps in a finished, constant list under the lock. A reader that still holds the old one keeps
// it alive through its shared pointer.
void MeshDeformer::Publish(std::vector<DeformChunk> chunks) {
    auto published = std::make_shared<const std::vector<DeformChunk>>(std::move(chunks));
    std::lock_guard<std::mutex> lock(chunksLock_);
    chunks_ = std::move(published);
}

// May be null while the chunks are still being built; callers treat that like an empty list and
// make no dent.
std::shared_ptr<const std::vector<DeformChunk>> MeshDeformer::deformChunks() const {
    std::lock_guard<std::mutex> lock(chunksLock_);
    return chunks_;
}

// --- start and the frame -------------------------------------------------------------------

void MeshDeformer::OnStart() {
    if (!overrideMeshFilter) overrideMeshFilter = GetComponent<eng::MeshFilter>();
    if (!overrideMeshFilter) {
        eng::Log::Error("MeshDeformer on " + gameObject()->name + " has no mesh holder and will not deform");
        eng::Destroy(this);
        return;
    }
    // baseMesh_ is the undamaged shape that the chunks and resetDeformation are built on;
    // deformingMesh_ is the one that gets written.
    baseMesh_ = overrideMeshFilter->sharedMesh();
    deformingMesh_ = overrideMeshFilter->mesh();
    {
        std::lock_guard<std::mutex> lock(working_->lock);
        // Jobs change this copy and do not touch the mesh itself.
        working_->vertices = deformingMesh_ ? deformingMesh_->vertices() : std::vector<glm::vec3>{};
    }
    started_ = true;
    const eng::Bounds box = baseMesh_ ? baseMesh_->bounds() : eng::Bounds();
    std::vector<glm::vec3> verts = baseMesh_ ? baseMesh_->vertices() : std::vector<glm::vec3>{};
    const int n = minChunksCubed, maxVerts = maxVertsPerChunk;
    // The job gets its own copies of the vertices and settings, so later changes to the fields
    // cannot reach it. It does use this to publish, which is why OnDestroy waits.
    if (UsePreCalulatedThreading) {
        jobs_.Run([this, verts = std::move(verts), box, n, maxVerts] { Publish(ChunkSetUp(verts, box, n, maxVerts)); });
    } else {
        Publish(ChunkSetUp(verts, box, n, maxVerts));
    }
    const float lo = minMaxCollisionVelocity.x, hi = minMaxCollisionVelocity.y;
    // Turns the setting from a collision speed into a dent length, in place: with speeds 10 to 50
    // and dents 0 to 1, a value of 30 becomes 0.5. Doing this twice would remap a length as if it
    // were a speed.
    deformationClampValue = RemapFloat(std::clamp(deformationClampValue, lo, hi), lo, hi, minMaxDeformationRange.x,
                                       minMaxDeformationRange.y);
}

void MeshDeformer::OnUpdate() {
    // While the timer runs, OnCollisionEnter ignores contacts as well.
    if (startTimer > 0.0f) {
        startTimer -= eng::Time::deltaTime();
        return;
    }
    ApplyChanges();
}

// Copies the vertices out under the lock and uploads them after releasing it, so a job need not
// wait for the normals.
void MeshDeformer::ApplyChanges() {
    if (!deformingMesh_) return;
    std::vector<glm::vec3> frame;
    float value = 0.0f;
    {
        std::lock_guard<std::mutex> lock(working_->lock);
        if (!working_->changedMesh) return;
        // Cleared together with the copy: a dent made after this sets it again and is shown by a
        // later call.
        working_->changedMesh = false;
        frame = working_->vertices;
        value = working_->changedValue;
    }
    deformingMesh_->SetVertices(std::move(frame));
    deformingMesh_->RecalculateNormals();
    auto* effect = GetComponent<VehicleDamageEffect>();
    if (!effect) return;
    // Fire is tested first, so a total that has passed both limits asks for fire alone. The total
    // keeps growing, so later dents ask again.
    if (value >= FireValue)
        effect->AddSmokeOrFire("Fire");
    else if (value >= SmokeValue)
        effect->AddSmokeOrFire("Smoke");
}

// The chunk job publishes through this object, so it must finish before the object goes.
void MeshDeformer::OnDestroy() { jobs_.Wait(); }

// --- contacts ----------------------------------------------------------------------------------

void MeshDeformer::OnCollisionEnter(const eng::Collision& c) {
    // The physics reports this body's velocity minus the other's; the dent
    // goes the other way, from the other body into the car, so a head-on hit
    // dents inward.
    const glm::vec3 intoCar = -c.relativeVelocity;
    // Hits slower than the lower speed leave no dent, which also keeps the remapping in DeformMesh
    // within its range.
    if (startTimer > 0.0f || glm::length(intoCar) < minMaxCollisionVelocity.x) return;
    auto chunks = deformChunks();
    if (!chunks || chunks->empty()) return;
    if (c.gameObject == gameObject()) return;
    for (const auto& ignored : ignoreObjects) {
        if (!ignored) continue;
        if (c.gameObject == ignored.get()) return;
        // An ignored object may also be a part of this body. A single contact on such a part drops
        // the whole collision, including its other contacts.
        for (const auto& cp : c.contacts)
            if (cp.thisCollider && cp.thisCollider->gameObject() == ignored.get()) return;
    }
    for (const auto& cp : c.contacts) DeformMesh(cp.point, intoCar);
    // Switched off (a parked car): its dents show and count now, not only
    // once the pet next sits in it.
    if (!enabled() || !gameObject()->activeInHierarchy()) {
        // The jobs must finish first, or ApplyChanges could find the new dents not yet made.
        jobs_.Wait();
        ApplyChanges();
    }
}

void MeshDeformer::DeformMesh(const glm::vec3& deformPoint, const glm::vec3& relativeVelocity) {
    auto chunks = deformChunks();
    if (!chunks || chunks->empty() || !overrideMeshFilter) return;
    const float lo = minMaxCollisionVelocity.x, hi = minMaxCollisionVelocity.y;
    glm::vec3 v = relativeVelocity;
    const float speed = glm::length(v);
    // Caps the speed and keeps the direction: at 80 with a limit of 50 the vector is scaled by
    // 0.625.
    if (speed > hi) v *= hi / speed;
    const glm::vec3 dentWorld = RemapVector3(v, lo, hi, minMaxDeformationRange.x, minMaxDeformationRange.y);

    const glm::mat4 toLocal = overrideMeshFilter->transform()->worldToLocalMatrix();
    Dent d;
    // A fourth component of 0 leaves out the translation, as a direction needs; the point below
    // uses 1.
    d.dent = glm::vec3(toLocal * glm::vec4(dentWorld, 0.0f));
    d.point = glm::vec3(toLocal * glm::vec4(deformPoint, 1.0f));
    // Settings are copied into the dent, so a job does not read the component's fields.
    d.clamp = deformationClampValue;
    d.limitToChunks = limitDeformationToChunks;
    // The dent's length is both how deep it goes and how far it reaches.
    const float r = glm::length(d.dent);
    // The box reaches 1.05 times the radius each way, slightly past the dent: radius 2 gives a
    // side of 4.2.
    const eng::Bounds search(d.point, glm::vec3(2.1f * r));
    for (size_t i = 0; i < chunks->size(); ++i)
        if ((*chunks)[i].chunkBounds.Intersects(search)) d.chunks.push_back(static_cast<int>(i));
    // A lone chunk holds the whole mesh, so it is used even when the search box misses its bounds.
    if (minChunksCubed <= 1 && d.chunks.empty()) d.chunks.push_back(0);

    if (UseRuntimeThreading) {
        {
            std::lock_guard<std::mutex> lock(working_->lock);
            // The chunk list travels with the dent, because the dent's chunk numbers are positions
            // in that very list.
            working_->pending.emplace_back(std::move(d), chunks);
        }
        // Any job may run first; each applies all that is pending, in order.
        jobs_.Run([w = working_] {
            std::lock_guard<std::mutex> lock(w->lock);
            DrainPending(*w);
        });
    } else {
        // Needed without threading too: a job started before the setting changed may still be
        // running.
        std::lock_guard<std::mutex> lock(working_->lock);
        DrainPending(*working_);  // none pending unless threading was switched off mid-way
        DoDeformationOnThread(*working_, *chunks, d);
    }
}

// The caller must hold the lock. Oldest first matters, since a dent measures its distances from
// vertices that earlier dents have already moved.
void MeshDeformer::DrainPending(Working& w) {
    while (!w.pending.empty()) {
        auto [dent, chunks] = std::move(w.pending.front());
        w.pending.pop_front();
        if (chunks) DoDeformationOnThread(w, *chunks, dent);
    }
}

// The caller must hold the lock. Moves the vertices within the dent's radius, less the farther
// they are from its point, and adds the movement to the damage total.
void MeshDeformer::DoDeformationOnThread(Working& w, const std::vector<DeformChunk>& chunks, const Dent& d) {
    const float r = glm::length(d.dent);
    const int count = static_cast<int>(w.vertices.size());
    for (int ci : d.chunks) {
        if (ci < 0 || ci >= static_cast<int>(chunks.size())) continue;
        const DeformChunk& chunk = chunks[static_cast<size_t>(ci)];
        for (int index : chunk.vertexIndexes) {
            if (index < 0 || index >= count) continue;  // a mesh that changed under us
            glm::vec3& vertex = w.vertices[static_cast<size_t>(index)];
            const float dist = glm::distance(d.point, vertex);
            // Written this way round, the test also skips a dent of length 0, so the division by r
            // below is not reached with 0.
            if (!(dist < r)) continue;
            // A dent of length 2 moves a vertex 0.5 away by 1 - 0.25 = 0.75 of it, which is 1.5;
            // with a clamp of 1 that is cut to 1, in the same direction.
            glm::vec3 move = d.dent * (1.0f - dist / r);
            const float len = glm::length(move);
            if (len > d.clamp && len > 0.0f) move *= d.clamp / len;
            // Pulls the end point back into the chunk's box and works out the move again, so the
            // total below counts the real movement.
            if (d.limitToChunks) move = NearestInBox(chunk.chunkBounds, vertex + move) - vertex;
            vertex += move;
            // Absolute parts are summed, so opposite dents do not cancel out: a move of (0.3,
            // -0.4, 0) adds 0.7.
            w.changedValue += std::fabs(move.x) + std::fabs(move.y) + std::fabs(move.z);
        }
        w.changedMesh = true;
    }
}

// --- repair and queries ---------------------------------------------------------------------------

void MeshDeformer::resetDeformation() {
    // Puts back the visible mesh and the working copy together; with one left dented, the next
    // dent would bring the old damage back.
    if (baseMesh_) {
        if (deformingMesh_) {
            deformingMesh_->SetVertices(baseMesh_->vertices());
            deformingMesh_->RecalculateNormals();
        }
        // Jobs still queued find nothing pending after this and change nothing. A changedMesh flag
        // left set just makes ApplyChanges upload the restored shape once more.
        std::lock_guard<std::mutex> lock(working_->lock);
        working_->pending.clear();  // dents from before the repair are gone with it
        working_->vertices = baseMesh_->vertices();
        working_->changedValue = 0.0f;
    }
    if (auto* effect = GetComponent<VehicleDamageEffect>()) effect->ResetState();
}

float MeshDeformer::changedValue() const {
    std::lock_guard<std::mutex> lock(working_->lock);
    return working_->changedValue;
}

bool MeshDeformer::changedMesh() const {
    std::lock_guard<std::mutex> lock(working_->lock);
    return working_->changedMesh;
}

// Returns a copy made under the lock, as a job may be moving the vertices.
std::vector<glm::vec3> MeshDeformer::currentVertices() const {
    std::lock_guard<std::mutex> lock(working_->lock);
    return working_->vertices;
}
