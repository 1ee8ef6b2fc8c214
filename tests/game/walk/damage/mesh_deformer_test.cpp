/*
 * Checks how MeshDeformer turns an impact point and velocity into a dent, and how the accumulated
 * damage switches smoke and fire on in VehicleDamageEffect. Most tests put both components on one
 * body and call DeformMesh directly on a flat sheet, where depth and radius can be worked out by
 * hand; others crash a box through the physics or hit the walk scene's car. With threading on,
 * WaitForJobs has to come before the vertices are read, and the effect is read after a frame has
 * passed on the new damage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/walk/damage/mesh_deformer.h"
#include "game/walk/damage/vehicle_damage_effect.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

// A flat sheet of vertices in x and z, 0.25 apart, from -10 to 10.
eng::MeshPtr Sheet() {
    std::vector<glm::vec3> v;
    // This makes 81 * 81 = 6561 vertices. Steps of 0.25 are exact in a float, so i = k = 40 lands
    // exactly on the origin and the tests may compare a distance with 0.0f.
    for (int i = 0; i <= 80; ++i)
        for (int k = 0; k <= 80; ++k) v.emplace_back(-10.0f + 0.25f * float(i), 0.0f, -10.0f + 0.25f * float(k));
    auto m = std::make_shared<eng::Mesh>();
    m->SetVertices(std::move(v));
    return m;
}

class MeshDeformerTest : public EngineTest {
protected:
    MeshDeformer* MakeBody(eng::MeshPtr mesh, bool threaded = false) {
        body = GameObject::Create("Body");
        body->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh);
        body->AddComponent<eng::MeshRenderer>();
        effect = body->AddComponent<VehicleDamageEffect>();
        auto* d = body->AddComponent<MeshDeformer>();
        // Both switches go on or off together, before the first step. With them off, the tests
        // read the vertices straight after DeformMesh.
        d->UsePreCalulatedThreading = d->UseRuntimeThreading = threaded;
        engine->Step();
        d->WaitForJobs();
        return d;
    }
    // Lets the grace time run out, so frames copy the vertices.
    void PastGrace() {
        for (int i = 0; i < 10; ++i) engine->Step();
    }
    GameObject* body = nullptr;
    VehicleDamageEffect* effect = nullptr;
};

TEST_F(MeshDeformerTest, DentDepthAndRadiusFollowTheSpeed) {
    struct Case {
        float speed, depth;
    } cases[] = {{15, 0}, {22, 1}, {32.5f, 2.5f}, {50, 5}, {90, 5}};
    // The rows fit a depth of (speed - 15) / 7, capped at 5: 22 gives 7 / 7 = 1, 32.5 gives 17.5 /
    // 7 = 2.5, and 90 stays at 5 like 50. The radius equals the depth.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        eng::MeshPtr base = Sheet();
        MeshDeformer* d = MakeBody(base);
        d->DeformMesh({0, 0, 0}, {0, -c.speed, 0});
        const auto v = d->currentVertices();
        const auto& b = base->vertices();
        float centre = 0, edge = 0, beyond = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            const float r = glm::length(glm::vec2(b[i].x, b[i].z));
            const float moved = b[i].y - v[i].y;
            if (r == 0.0f) centre = moved;
            // Half the radius is 0.5, 1.25 or 2.5 in these cases, each a multiple of the 0.25
            // spacing, so there is a vertex to measure at that distance.
            if (c.depth > 0 && std::fabs(r - c.depth * 0.5f) < 1e-4f) edge = moved;
            if (r >= c.depth) beyond = std::max(beyond, std::fabs(moved));  // at the radius and out: still
            EXPECT_FLOAT_EQ(v[i].x, b[i].x);  // straight down only
        }
        EXPECT_NEAR(centre, c.depth, 1e-4f);
        if (c.depth > 0) {
            EXPECT_NEAR(edge, c.depth * 0.5f, 1e-4f);  // linear fall-off
        }
        EXPECT_LT(beyond, 1e-5f);
        // MakeBody overwrites the body pointer on the next pass, so the old body is destroyed
        // while it can still be reached.
        eng::Destroy(body);
        engine->Step();
    }
}

TEST_F(MeshDeformerTest, ThreadedDentsMatchTheSynchronousOnes) {
    MeshDeformer* sync = MakeBody(Sheet());
    MeshDeformer* threaded = MakeBody(Sheet(), true);
    // Both get the same two dents in the same order, and the vertices are compared exactly, so the
    // jobs must arrive at the same floats as the direct path.
    for (MeshDeformer* d : {sync, threaded}) {
        d->DeformMesh({1, 0, 2}, {0, -40, 0});
        d->DeformMesh({-3, 0, 0}, {0, -25, 10});
        d->WaitForJobs();
    }
    EXPECT_EQ(sync->currentVertices(), threaded->currentVertices());
    EXPECT_FLOAT_EQ(sync->changedValue(), threaded->changedValue());
    // Destroying waits for the jobs still running.
    for (int i = 0; i < 20; ++i) threaded->DeformMesh({0, 0, 0}, {0, -50, 0});
    eng::Destroy(threaded->gameObject());
    engine->Step();
}

TEST_F(MeshDeformerTest, EveryVertexInOneChunkAndStackedVerticesStopTheSplit) {
    eng::MeshPtr m = Sheet();
    std::vector<glm::vec3> v = m->vertices();
    // The 500 copies are five times the limit of 100 and fall into the same cell however finely
    // the space is divided, so a split that went on until every chunk was small enough would never
    // end.
    v.insert(v.end(), 500, glm::vec3(2, 0, 2));  // one spot no split can part
    std::vector<int> seen(v.size(), 0);
    eng::Bounds box;
    box.SetMinMax({-10, 0, -10}, {10, 0, 10});
    const auto chunks = MeshDeformer::ChunkSetUp(v, box, 2, 100);
    size_t oversized = 0;
    for (const auto& c : chunks) {
        EXPECT_FALSE(c.vertexIndexes.empty());
        for (int i : c.vertexIndexes) ++seen[static_cast<size_t>(i)];
        if (c.vertexIndexes.size() > 100) ++oversized;
    }
    // Each vertex must belong to exactly one chunk: one left out would never be dented, and one
    // listed twice could be moved twice.
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
    EXPECT_EQ(oversized, 1u);
    // One cell: one chunk, never split.
    EXPECT_EQ(MeshDeformer::ChunkSetUp(v, box, 1, 100).size(), 1u);
}

TEST_F(MeshDeformerTest, DamageStagesSmokeThenFireAndTheRepair) {
    eng::MeshPtr base = Sheet();
    MeshDeformer* d = MakeBody(base);
    PastGrace();
    // Speed 17 gives a radius of (17 - 15) / 7, about 0.29. That reaches the centre and its four
    // neighbours at 0.25, but not the diagonal ones at 0.35.
    d->DeformMesh({0, 0, 0}, {0, -17, 0});  // a small dent: intact
    engine->Step();
    EXPECT_GT(d->changedValue(), 0.0f);
    EXPECT_LT(d->changedValue(), d->SmokeValue);
    EXPECT_FALSE(effect->smoke);
    // Adds small dents side by side until the damage just reaches SmokeValue. Small steps matter,
    // since one large dent could jump past FireValue and skip the stage with smoke alone.
    for (float x = -8; d->changedValue() < d->SmokeValue; x += 0.5f) d->DeformMesh({x, 0, -6}, {0, -20, 0});
    engine->Step();
    ASSERT_LT(d->changedValue(), d->FireValue);
    EXPECT_TRUE(effect->smoke);
    EXPECT_FALSE(effect->onFire);
    d->DeformMesh({5, 0, 5}, {0, -50, 0});
    engine->Step();
    EXPECT_TRUE(effect->onFire);
    EXPECT_TRUE(effect->fire);
    EXPECT_TRUE(effect->smoke);  // the smoke stays
    // The shared mesh must stay whole: other bodies may use it, and the repair is measured against
    // it.
    EXPECT_NE(d->deformingMesh()->vertices(), base->vertices());
    EXPECT_NE(d->deformingMesh(), base);  // its own copy

    d->resetDeformation();
    engine->Step();
    EXPECT_EQ(d->deformingMesh()->vertices(), base->vertices());
    EXPECT_EQ(d->changedValue(), 0.0f);
    EXPECT_FALSE(effect->onFire);
    EXPECT_FALSE(effect->smoke);
    d->DeformMesh({5, 0, 5}, {0, -50, 0});
    engine->Step();
    EXPECT_TRUE(effect->onFire);  // it can burn again
}

TEST_F(MeshDeformerTest, NoMeshHolderIsLoggedAndRemoved) {
    // Created before the component, so that a message logged at any point of its start is caught.
    eng::LogCapture log;
    GameObject* go = GameObject::Create("Bare");
    go->AddComponent<MeshDeformer>();
    engine->Step();
    engine->Step();
    EXPECT_TRUE(log.Contains("has no mesh holder and will not deform"));
    EXPECT_EQ(go->GetComponent<MeshDeformer>(), nullptr);
}

// A car driven head-on into a wall dents inward: its front moves back.
TEST_F(MeshDeformerTest, HeadOnCrashDentsInward) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<eng::BoxCollider>()->size = {200, 1, 200};
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1, 12});
    wall->AddComponent<eng::BoxCollider>()->size = {10, 2, 1};

    eng::MeshPtr shape = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Cube);
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0, 1, 0});
    car->transform()->SetLocalScale({2, 1, 4});
    car->AddComponent<eng::MeshFilter>()->SetSharedMesh(shape);
    car->AddComponent<eng::MeshRenderer>();
    car->AddComponent<eng::BoxCollider>();
    auto* rb = car->AddComponent<eng::Rigidbody>();
    rb->mass = 1000;
    rb->useGravity = false;
    // Continuous detection keeps the fast car from passing through the 1 m thick wall between two
    // physics steps.
    rb->collisionDetectionMode = eng::CollisionDetectionMode::Continuous;
    auto* d = car->AddComponent<MeshDeformer>();
    d->minMaxDeformationRange = {0, 2.0f};
    engine->RunSeconds(0.3);
    // The car's front is at z = 2 and the wall's near face at 11.5, so at 40 m/s the 9.5 m gap
    // takes about 0.24 s, well within the 0.6 s run.
    rb->SetVelocity({0, 0, 40});
    engine->RunSeconds(0.6);
    ASSERT_GT(d->changedValue(), 0.0f);
    const auto& before = shape->vertices();
    const auto after = d->currentVertices();
    // Vertices are in the cube's own space, where the front face lies at z = 0.5. A move of -0.01
    // there is 4 cm in the world, because the car is scaled by 4 along z.
    float frontMove = 0;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i].z > 0.4f) frontMove = std::min(frontMove, after[i].z - before[i].z);
    EXPECT_LT(frontMove, -0.01f);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_LE(after[i].z, before[i].z + 1e-5f) << i;
}

}  // namespace

namespace {

// The walk's plain car, hit head-on at its bonnet: a knock just over the
// dent speed leaves a small dent, a crash at 20 m/s smokes, and a harder one
// sets it burning.
TEST_F(MeshDeformerTest, TheWalksCarDentsSmokesAndBurnsByHowHardItIsHit) {
    LoadScene("WalkScene");
    engine->RunFrames(2);
    GameObject* car = GameObject::Find("Car");
    ASSERT_TRUE(car);
    auto* d = car->GetComponent<MeshDeformer>();
    auto* fx = car->GetComponent<VehicleDamageEffect>();
    ASSERT_TRUE(d && fx);
    d->SetEnabled(true);
    PastGrace();
    eng::Transform* t = car->transform();
    const glm::vec3 front = t->position() + t->forward() * 2.1f;
    struct Hit {
        float speed;
        bool smoke, fire;
    } hits[] = {{18, false, false}, {18, false, false}, {20, true, false}, {25, true, true}};
    // The hits fall on the same spot with no repair between them, so the damage adds up: the flags
    // expected for 20 and 25 include what the two knocks at 18 left behind.
    for (const Hit& h : hits) {
        d->DeformMesh(front, -t->forward() * h.speed);
        d->WaitForJobs();
        engine->Step();
        SCOPED_TRACE(testing::Message() << h.speed << " m/s, damage " << d->changedValue());
        EXPECT_GT(d->changedValue(), 0.0f);
        EXPECT_EQ(fx->smoke != nullptr, h.smoke);
        EXPECT_EQ(fx->onFire, h.fire);
    }
}

}  // namespace
