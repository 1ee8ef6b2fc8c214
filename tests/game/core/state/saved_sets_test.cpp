// The pet core's actions that change several saved keys save them as one
// set: a kill or a failed write between two of them leaves the disk as it was.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/player_state_manager.h"
#include "tests/game/core/state/state_fixture.h"
#include "tests/support/killable_store.h"

namespace {

using P = PlayerPrefsKey;

class SavedSetsTest : public StateTest {};

TEST_F(SavedSetsTest, EatingTheLastUnitOfAFoodShiftsTheStockInOneSet) {
    ExpectAllOrNothing(
        [](KillableStore& s) {
            s.Seed("CurrentFoodCount", 3);
            s.Seed("CurrentFood0", std::string("Cake+1+5"));
            s.Seed("CurrentFood1", std::string("Milk+2+3"));
            s.Seed("CurrentFood2", std::string("Fish+4+8"));
        },
        [] { P::AddCurrentFood("Cake", -1, 5); });
}

TEST_F(SavedSetsTest, ARiseThatLevelsUpSavesNeedExperienceAndLevelTogether) {
    SetClock(At(3, 6, 7));
    PlayerStateManager* m = nullptr;
    ExpectAllOrNothing(
        [&](KillableStore& s) {
            s.Seed("State_Happy", 10.0f);
            s.Seed("GameCurrentLevel", 1);
            s.Seed("GameCurrentExp", 45.0f);
            s.Seed("GameExitTime", std::string("3-543600"));  // no time away
            m = eng::GameObject::Create("PlayerState")->AddComponent<PlayerStateManager>();
        },
        [&] { m->ChangeValueHappy(20, false); });
}

TEST_F(SavedSetsTest, WakingSavesTheSleepFlagTheFallAndItsNewStampAsOneSet) {
    SetClock(At(3, 6, 8));  // an hour after the stamp
    ExpectAllOrNothing(
        [](KillableStore& s) {
            s.Seed("State_Sleep", 50.0f);
            s.Seed("GameExitTime", std::string("3-543600"));
        },
        [] { eng::GameObject::Create("PlayerState")->AddComponent<PlayerStateManager>(); });
}

}  // namespace
