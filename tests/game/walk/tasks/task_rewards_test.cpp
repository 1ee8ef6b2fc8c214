// Pop-ups from the pool with their persisting colours, and the two task
// volumes that pay coins once.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/rig/object_pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/state/player_prefs_key.h"
#include "game/walk/tasks/spawn_manager.h"
#include "game/walk/tasks/task_volumes.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

// Holds a canvas panel for the pop-ups, the pool they come from and the manager that shows them.
// The coin checks rest on a starting balance of 200.
class TaskRewardsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        panel = GameObject::Create("PickUps", canvas->transform());
        pool = GameObject::Create("EffectPool")->AddComponent<eng::ObjectPool>();
        spawn = GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
        spawn->PickUps = panel->transform();
        engine->Step();
    }
    // Gives null both when nothing is shown and when several pop-ups are, so a test that asserts
    // on it also proves that there is exactly one.
    GameObject* OnlyPopUp() const {
        auto out = pool->Spawned();
        return out.size() == 1 ? out[0] : nullptr;
    }
    // Builds a path such as "Header/Outline" below the pop-up. Nothing is checked on the way, so
    // the part and the layer must both exist.
    static eng::Text* Part(GameObject* pop, const char* part, const char* layer) {
        return pop->transform()->Find(std::string(part) + "/" + layer)->gameObject()->GetComponent<eng::Text>();
    }
    static bool PartShown(GameObject* pop, const char* part) {
        return pop->transform()->Find(part)->gameObject()->activeSelf();
    }
    eng::Collider* Thing(const std::string& name, const std::string& tag = "Untagged") {
        GameObject* g = GameObject::Create(name);
        g->tag = tag;
        return g->AddComponent<eng::SphereCollider>();
    }

    GameObject* panel = nullptr;
    eng::ObjectPool* pool = nullptr;
    SpawnManager* spawn = nullptr;
};

TEST_F(TaskRewardsTest, ATaskNoteAfterACoinRewardIsWhiteWithNoHeader) {
    SpawnManager::PayReward(150);
    GameObject* pop = OnlyPopUp();
    ASSERT_TRUE(pop);
    EXPECT_EQ(Part(pop, "Header", "Text")->text, "Great!");
    EXPECT_EQ(Part(pop, "Description", "Text")->text, "Coin + 150");
    EXPECT_EQ(Part(pop, "Header", "Text")->color, spawn->_c);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 350);

    // The coin pop-up has to be back in the pool before the next one is shown, or a second copy
    // would be made and no colours could carry over.
    engine->RunSeconds(3.6);
    ASSERT_TRUE(pool->Spawned().empty());
    SpawnManager::Show(3, "Task", "", "Putting out all the fire on the map", "");
    GameObject* again = OnlyPopUp();
    ASSERT_EQ(again, pop) << "the pooled copy again";
    EXPECT_FALSE(PartShown(pop, "Header"));
    // The coin reward coloured this copy, so white proves that a task note sets its own colours
    // instead of inheriting them.
    EXPECT_EQ(Part(pop, "Description", "Text")->color, eng::Color::white);
    EXPECT_FLOAT_EQ(Part(pop, "Description", "Outline")->color.a, 0.0f);

    // A kind of its own keeps the colours the task set.
    engine->RunSeconds(3.1);
    SpawnManager::Show(1, "Other", "Header", "", "");
    // The header was hidden during the task note but was still coloured red then. A kind without
    // colours of its own shows what the copy last carried.
    EXPECT_EQ(Part(pop, "Header", "Text")->color, eng::Color(1, 0, 0, 1));
    EXPECT_FALSE(PartShown(pop, "Description"));
}

TEST_F(TaskRewardsTest, TwoPopUpsLiveSideBySideAndLeaveEachAtItsTime) {
    SpawnManager::Show(3.5f, "Coin", "Coin", "+ 50", "");
    engine->RunSeconds(1.0);
    SpawnManager::Show(3.5f, "Coin", "Coin", "+ 50", "");
    EXPECT_EQ(pool->Spawned().size(), 2u);
    // The clock is at 3.7 s: the first pop-up ended at 3.5 s, while the second, shown at 1.0 s,
    // stays until 4.5 s. One more second takes it past that too.
    engine->RunSeconds(2.7);
    EXPECT_EQ(pool->Spawned().size(), 1u);
    engine->RunSeconds(1.0);
    EXPECT_TRUE(pool->Spawned().empty());
}

TEST_F(TaskRewardsTest, AHiddenPanelShowsNothingAndAMissingServiceIsSkipped) {
    panel->SetActive(false);
    SpawnManager::Show(3.5f, "Coin", "Great!", "Coin + 50", "Coin");
    EXPECT_TRUE(pool->Spawned().empty());
    // An empty pool as well as an empty spawn list shows that no pop-up was made and put straight
    // back.
    EXPECT_EQ(pool->ParkedCount(), 0);
    eng::Destroy(spawn->gameObject());
    engine->Step();
    SpawnManager::PayReward(50);  // no pop-up service: the coins still come
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 250);
}

TEST_F(TaskRewardsTest, TheDumpsterPaysOnceForTenRockEntries) {
    auto* dump = GameObject::Create("Dumpster")->AddComponent<DumpsterControl>();
    auto* own = dump->gameObject()->AddComponent<eng::BoxCollider>();
    own->isTrigger = true;
    eng::Collider* bouncer = Thing("Rock 1");
    dump->OnTriggerEnter(bouncer);
    dump->OnTriggerEnter(bouncer);  // out and in again: a second entry
    dump->OnTriggerEnter(Thing("Stone"));
    // Entries are counted, not distinct rocks, so the same collider twice makes two, and "Stone"
    // adds nothing.
    EXPECT_EQ(dump->RockNumber, 2);
    for (int i = 3; i <= 9; ++i) dump->OnTriggerEnter(Thing("Rock " + std::to_string(i)));
    // Seven more rocks bring the count to nine, one short of the reward, so the balance has not
    // moved.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
    dump->OnTriggerEnter(Thing("BigRockPile"));  // holds "Rock"
    EXPECT_TRUE(dump->HaveEnter);
    EXPECT_FALSE(own->enabled());
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 350);
    ASSERT_TRUE(OnlyPopUp());
    EXPECT_EQ(Part(OnlyPopUp(), "Description", "Text")->text, "Coin + 150");
    // The handler is called directly, so the disabled collider cannot hold this entry back; the
    // component itself has to refuse a second payment.
    dump->OnTriggerEnter(Thing("Rock 11"));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 350);
}

TEST_F(TaskRewardsTest, ThePlacePaysForTheTaggedObjectAndSwitchesOff) {
    auto* place = GameObject::Create("Place")->AddComponent<PlaceControl>();
    // Both objects are named "Crate", so only the tag can explain why the first pays nothing and
    // the second pays 50.
    place->OnTriggerEnter(Thing("Crate", "Player"));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
    place->OnTriggerEnter(Thing("Crate", "GameTag1"));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 250);
    EXPECT_FALSE(place->gameObject()->activeSelf());
}

}  // namespace
