// One dent on a 10,000-vertex car body: the vertex pass alone (synchronous
// and as a pool job), and the frame that copies the dent into the drawn mesh
// and recomputes its normals. A frame at 60 Hz has 16.7 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/walk/damage/mesh_deformer.h"

namespace {

// A 100 x 100 sheet bent into a half tube, 4 long: 10,000 vertices.
eng::MeshPtr Body() {
    constexpr int n = 100;
    std::vector<glm::vec3> v;
    std::vector<int> t;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k) {
            const float a = 3.14159f * float(k) / float(n - 1);
            v.emplace_back(std::cos(a), std::sin(a) * 0.6f, -2.0f + 4.0f * float(i) / float(n - 1));
        }
    for (int i = 0; i + 1 < n; ++i)
        for (int k = 0; k + 1 < n; ++k) {
            const int a = i * n + k;
            t.insert(t.end(), {a, a + n, a + 1, a + 1, a + n, a + n + 1});
        }
    auto m = std::make_shared<eng::Mesh>();
    m->SetVertices(std::move(v));
    m->SetTriangles(std::move(t));
    m->RecalculateNormals();
    return m;
}

struct Scene {
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
    MeshDeformer* deformer = nullptr;
    explicit Scene(bool threaded) {
        eng::GameObject* go = eng::GameObject::Create("Body");
        go->AddComponent<eng::MeshFilter>()->SetSharedMesh(Body());
        go->AddComponent<eng::MeshRenderer>();
        deformer = go->AddComponent<MeshDeformer>();
        deformer->UseRuntimeThreading = deformer->UsePreCalulatedThreading = threaded;
        engine->RunSeconds(0.5);
        deformer->WaitForJobs();
    }
};

void BM_DentVertexPass(benchmark::State& state) {
    Scene s(state.range(0) != 0);
    for (auto _ : state) {
        s.deformer->DeformMesh({0.0f, 0.6f, 0.0f}, {0.0f, -40.0f, 0.0f});
        s.deformer->WaitForJobs();
    }
    state.SetLabel(state.range(0) ? "pool job" : "synchronous");
}
BENCHMARK(BM_DentVertexPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The dent and the frame that shows it.
void BM_DentAndFrame(benchmark::State& state) {
    Scene s(false);
    for (auto _ : state) {
        s.deformer->DeformMesh({0.0f, 0.6f, 0.0f}, {0.0f, -40.0f, 0.0f});
        s.engine->Step();
    }
}
BENCHMARK(BM_DentAndFrame)->Unit(benchmark::kMicrosecond);

// The frame alone, as the baseline of the one above.
void BM_FrameWithoutDent(benchmark::State& state) {
    Scene s(false);
    for (auto _ : state) s.engine->Step();
}
BENCHMARK(BM_FrameWithoutDent)->Unit(benchmark::kMicrosecond);

}  // namespace
