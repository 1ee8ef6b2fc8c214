// A frame of one fixed step of the 2D physics world with N spinning
// kinematic bodies (circles, boxes and polygons in turn, some with a child
// collider) two levels under a root: every collider's transform moves each
// step and nothing sleeps, so the step's cost is mostly keeping the colliders
// in line with their objects.
#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scenes/scenes.h"

namespace {

using namespace eng;

void Build(int n) {
    BuildBatch([n] {
        GameObject* field = GameObject::Create("Field");
        GameObject* rows = GameObject::Create("Rows", field->transform());
        for (int i = 0; i < n; ++i) {
            GameObject* go = GameObject::Create("Body", rows->transform());
            go->transform()->SetPosition({(i % 50) * 3.0f, (i / 50) * 3.0f, 0.0f});
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->SetBodyType(RigidbodyType2D::Kinematic);
            rb->SetAngularVelocity(90.0f);
            switch (i % 3) {
                case 0: go->AddComponent<CircleCollider2D>()->SetRadius(0.45f); break;
                case 1: go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f}); break;
                default:
                    go->AddComponent<PolygonCollider2D>()->SetPoints({{-0.4f, -0.4f}, {0.4f, -0.4f}, {0.0f, 0.4f}});
                    break;
            }
            if (i % 4 == 0) {
                GameObject* part = GameObject::Create("Part", go->transform());
                part->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
                part->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
            }
        }
    });
}

void Physics2DFixedStep(benchmark::State& state) {
    Engine engine;
    Build(static_cast<int>(state.range(0)));
    engine.Step(0.02);
    engine.Step(0.02);
    // A frame of 0.02 s runs exactly one fixed step.
    for (auto _ : state) engine.Step(0.02);
    state.counters["bodies"] = static_cast<double>(state.range(0));
}
BENCHMARK(Physics2DFixedStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
