/*
 * Exercises a pool that builds copies from registered templates, parks returned ones inactive
 * under itself and hands them out again for the same template. The tests tell reuse from a new
 * copy by comparing pointers, and the spark's enable count shows each time it went out. Copies can
 * also be destroyed from outside, so the pool's lists and its delayed returns must cope with
 * instances that are gone.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

// Counts how often its object is handed out (enabled).
class EnableCounter : public Component {
    PG_COMPONENT(EnableCounter, Component)
public:
    // Runs when the object first becomes active and again each time it is reactivated, so a reused
    // copy counts on from its earlier value.
    void OnEnable() override { ++enables; }
    int enables = 0;
};

class ObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template is a function that builds a fresh object, so a new copy comes from running
        // it and a reused one does not.
        Templates::Register("test/pool/spark", [] {
            GameObject* go = GameObject::Create("spark");
            go->AddComponent<EnableCounter>();
            return go;
        });
        Templates::Register("test/pool/ring", [] { return GameObject::Create("ring"); });
        // The pool's own poolName is left unset, which makes it findable by its object's name in
        // the last test.
        pool = GameObject::Create("poolBall")->AddComponent<ObjectPool>();
    }
    ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, ParksInactiveAndHandsTheSameInstanceOutAgain) {
    GameObject* parent = GameObject::Create("board");
    // glm takes w first, so this quaternion is no rotation.
    GameObject* a = pool->Spawn("test/pool/spark", {3, 4, 0}, glm::quat(1, 0, 0, 0), parent->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_EQ(a->transform()->position(), glm::vec3(3, 4, 0));
    EXPECT_TRUE(pool->IsSpawned(a));

    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(a->activeSelf());
    // Parking moves the copy from the board to the pool, so it no longer depends on the parent it
    // was spawned under.
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_FALSE(pool->IsSpawned(a));
    EXPECT_EQ(pool->ParkedCount(), 1);
    EXPECT_TRUE(pool->Despawn(a));  // twice is harmless
    EXPECT_EQ(pool->ParkedCount(), 1);

    GameObject* ring = pool->Spawn("test/pool/ring");  // another template: a new copy
    EXPECT_NE(ring, a);
    // With no parent given, the copy is placed under the pool itself.
    EXPECT_EQ(ring->transform()->parent(), pool->transform());

    GameObject* again = pool->Spawn("test/pool/spark", {7, 0, 0});
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform()->position(), glm::vec3(7, 0, 0));
    // Once for the first spawn and once for the reuse. A fresh copy would show 1.
    EXPECT_EQ(again->GetComponent<EnableCounter>()->enables, 2);
    EXPECT_EQ(pool->ParkedCount(), 0);
}

TEST_F(ObjectPoolTest, SpawnedListsWhatIsOutAndForgetsDestroyedInstances) {
    GameObject* a = pool->Spawn("test/pool/spark");
    GameObject* b = pool->Spawn("test/pool/spark");
    GameObject* c = pool->Spawn("test/pool/ring");
    pool->Despawn(b);
    Destroy(c);
    // The step completes the destruction before the list is read. Of the three copies b is parked
    // and c is gone, which leaves a.
    engine->Step();
    EXPECT_EQ(pool->Spawned(), std::vector<GameObject*>{a});
    // The destroyed copy is not reused; the parked one is.
    EXPECT_EQ(pool->Spawn("test/pool/spark"), b);
    GameObject* fresh = pool->Spawn("test/pool/ring");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
}

TEST_F(ObjectPoolTest, UnknownTemplatesAndForeignObjectsAreLogged) {
    LogCapture log;
    EXPECT_EQ(pool->Spawn("test/pool/none"), nullptr);
    EXPECT_TRUE(log.Contains("test/pool/none"));

    // The pointer reads as null once its object is destroyed. The check after the step shows that
    // a foreign object is refused with false and yet destroyed, not left in the scene.
    Ptr<GameObject> stranger(GameObject::Create("stranger"));
    EXPECT_FALSE(pool->Despawn(stranger.get()));
    EXPECT_TRUE(log.Contains("was not handed out by this pool"));
    engine->Step();
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(pool->Despawn(nullptr));
}

TEST_F(ObjectPoolTest, DelayedDespawnWaitsAndIsCancelledByAnEarlierOne) {
    GameObject* a = pool->Spawn("test/pool/spark");
    pool->Despawn(a, 0.5f);
    // 0.3 s is short of the 0.5 s delay, and the second 0.3 s brings the total to 0.6 s, past it.
    engine->RunSeconds(0.3);
    EXPECT_TRUE(a->activeSelf());
    engine->RunSeconds(0.3);
    EXPECT_FALSE(a->activeSelf());

    // Taken back and handed out again before the delay: the old request is void.
    GameObject* b = pool->Spawn("test/pool/spark");
    ASSERT_EQ(b, a);
    // The immediate return overtakes the delayed one. If the delayed one stayed pending, it would
    // take the copy away from whoever got it next.
    pool->Despawn(b, 0.5f);
    pool->Despawn(b);
    EXPECT_EQ(pool->Spawn("test/pool/spark"), a);
    // Longer than the old 0.5 s delay, so a request that was still pending would have fired by
    // now.
    engine->RunSeconds(0.7);
    EXPECT_TRUE(a->activeSelf());

    // Destroyed while waiting: nothing happens.
    pool->Despawn(a, 0.2f);
    Destroy(a);
    engine->RunSeconds(0.4);
    EXPECT_EQ(pool->ParkedCount(), 0);
}

TEST_F(ObjectPoolTest, FoundByPoolNameOrObjectNameEvenWhenInactive) {
    ObjectPool* effects = GameObject::Create("pools")->AddComponent<ObjectPool>();
    effects->poolName = "EffectPool";
    pool->gameObject()->SetActive(false);
    // Inactive pools are found as well. This one has no poolName, so its object's name counts.
    EXPECT_EQ(ObjectPool::Find("poolBall"), pool);
    EXPECT_EQ(ObjectPool::Find("EffectPool"), effects);
    // A pool with a poolName answers to that name and no longer to its object's name.
    EXPECT_EQ(ObjectPool::Find("pools"), nullptr);
    Destroy(effects->gameObject());
    EXPECT_EQ(ObjectPool::Find("EffectPool"), nullptr);  // already on its way out
    engine->Step();
    EXPECT_EQ(ObjectPool::Find("EffectPool"), nullptr);
}

}  // namespace
}  // namespace eng
