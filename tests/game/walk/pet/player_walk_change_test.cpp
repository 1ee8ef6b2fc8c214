// The walk model chosen by the saved level (Bird) or breed (Dog).
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "game/core/pet/player_dress.h"
#include "game/core/state/player_prefs_key.h"
#include "game/walk/pet/player_walk_change.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

// Each test sets the saved value, lets a fresh changer pick a model and compares the model's name.
// Ten plain objects stand in for the models, so the number in the name tells which list entry was
// picked.
class PlayerWalkChangeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (int i = 0; i < 10; ++i) {
            const std::string name = "Model" + std::to_string(i);
            // The factory runs long after this loop step, so it captures the name by value; a
            // reference would dangle by then.
            eng::Templates::Register("Test/Walk/" + name, [name] { return GameObject::Create(name); });
        }
    }
    // The name of the model a changer of `kind` puts in, or "" for none.
    static std::string Chosen(PlayerType kind, std::vector<int> levels, int models) {
        std::string made;
        // Kind, levels and model paths are all set inside the batch, and the result is read
        // straight after it with no frame between. The choice must therefore be made by the time
        // BuildBatch returns.
        eng::BuildBatch([&] {
            auto* c = GameObject::Create("Changer")->AddComponent<PlayerWalkChange>();
            c->PlayerType = kind;
            c->ChangeLevel = std::move(levels);
            for (int i = 0; i < models; ++i) c->WalkPlayers.push_back("Test/Walk/Model" + std::to_string(i));
        });
        auto* c = eng::FindObjectOfType<PlayerWalkChange>();
        if (c && c->current()) made = c->current()->name;
        // The changer is removed so that the next call's FindObjectOfType cannot return an old
        // one. The name was copied beforehand, and callers that loop also step a frame after each
        // round.
        if (c) eng::Destroy(c->gameObject());
        return made;
    }
};

TEST_F(PlayerWalkChangeTest, TheBirdGrowsByTheSavedLevel) {
    // The last threshold that is reached decides. With {1, 5, 10}, level 7 passes 1 and 5 and
    // gives index 1; level 10 counts as reaching 10; level 25 stays on the last model.
    const std::pair<int, std::string> cases[] = {{7, "Model1"}, {10, "Model2"}, {25, "Model2"}, {1, "Model0"}};
    for (const auto& [level, model] : cases) {
        PlayerPrefsKey::SetGameCurrentLevelData(level);
        EXPECT_EQ(Chosen(PlayerType::Bird, {1, 5, 10}, 3), model) << level;
        engine->Step();
    }
    PlayerPrefsKey::SetGameCurrentLevelData(1);
    EXPECT_EQ(Chosen(PlayerType::Bird, {2, 5, 10}, 3), "") << "below every level";
}

TEST_F(PlayerWalkChangeTest, TheDogWearsTheSavedBreed) {
    // The null entry has to come first: it checks the default, Model4, while no breed has been
    // saved, and every later entry leaves a saved name behind.
    const std::pair<const char*, std::string> cases[] = {
        {nullptr, "Model4"}, {"Shihtzu Gray", "Model9"}, {"Poodle", "Model0"}, {"BullDog", "Model1"}};
    for (const auto& [breed, model] : cases) {
        if (breed) eng::Prefs::SetString("PlayerSkinName", breed);
        // A Dog build has no level list: the models list alone decides.
        EXPECT_EQ(Chosen(PlayerType::Dog, {}, 10), model) << (breed ? breed : "(never saved)");
        engine->Step();
    }
}

TEST_F(PlayerWalkChangeTest, OtherKindsKeepTheSceneWalker) {
    // The same lists would give a Bird a model at level 1, so the empty result comes from the kind
    // alone.
    EXPECT_EQ(Chosen(PlayerType::Puppy, {1, 5, 10}, 3), "");
}

}  // namespace

namespace {

class WalkModelDressTest : public EngineTest {};

TEST_F(WalkModelDressTest, TheWalkerWearsTheSavedDressWithTheWalkHat) {
    // The hat is saved before the scene loads, so it is already there when the walker gets
    // dressed.
    eng::Prefs::SetString("PlayerHat", "Hat/Christmas Hat");
    LoadScene("WalkScene");
    engine->Step();
    auto* dress = eng::FindObjectOfType<PlayerDressControl>();
    ASSERT_TRUE(dress && dress->HatPoint);
    EXPECT_TRUE(dress->IsShadowType) << "the walk's skins";
    ASSERT_EQ(dress->HatPoint->childCount(), 1);
    // The saved path loses its folder and gains a suffix: "Hat/Christmas Hat" must appear as
    // "Christmas Hat_Walk". The count of one above rules out a second hat under the same point.
    EXPECT_EQ(dress->HatPoint->GetChild(0)->gameObject()->name, "Christmas Hat_Walk");
}

}  // namespace
