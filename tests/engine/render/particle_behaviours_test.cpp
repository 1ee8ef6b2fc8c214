#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/particle_behaviours.h"
#include "engine/render/particle_system.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

class ParticleBehavioursTest : public EngineTest {};

// A looping burst with a child spark: both stop after the delay, the object
// goes once the last particle has run out, not before.
TEST_F(ParticleBehavioursTest, LoopingEffectStopsAfterDelayAndGoesWhenEmpty) {
    GameObject* go = GameObject::Create("Burst");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emissionRate = 20;
    ps->startLifetime = 1.0f;
    GameObject* child = GameObject::Create("Spark", go->transform());
    auto* sparks = child->AddComponent<ParticleSystem>();
    sparks->emissionRate = 20;
    sparks->startLifetime = 1.0f;
    go->AddComponent<ParticleStopAfter>()->delay = 1.0f;
    go->AddComponent<ParticleDestroyWhenEmpty>();
    Ptr<GameObject> alive(go);

    engine->RunSeconds(0.9);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_TRUE(sparks->isEmitting());
    engine->RunSeconds(0.2);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_FALSE(sparks->isEmitting());
    EXPECT_GT(ps->particleCount(), 0);  // the last particles still fly
    engine->RunSeconds(0.5);
    EXPECT_TRUE(alive) << "particles were still alive at the last check";
    engine->RunSeconds(1.2);
    EXPECT_FALSE(alive);
}

TEST_F(ParticleBehavioursTest, AnEmittingEffectIsNeverRemoved) {
    GameObject* go = GameObject::Create("Fountain");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emissionRate = 0;  // emits nothing yet stays on
    go->AddComponent<ParticleDestroyWhenEmpty>();
    Ptr<GameObject> alive(go);
    engine->RunSeconds(2.0);
    EXPECT_TRUE(alive);
    ps->Stop();
    engine->RunSeconds(0.6);
    EXPECT_FALSE(alive);
}

}  // namespace
