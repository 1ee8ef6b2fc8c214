// A fire's health under water hits, its spray, its one payout, and the
// display that shows only the fires still burning.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/core/state/player_prefs_key.h"
#include "game/walk/machines/fire_control.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

// Wears a lone fire down by calling its water handler directly, then reads back its health, its
// spray, the coin balance and whether its object is active. The fixture builds the fire and its
// spray by hand, with no scene, so time moves only when a test runs the engine. Hit spaces the
// calls far enough apart to count, while a bare OnWaterCollider right after it falls inside the
// interval. The coin balance lives outside the fixture, so both tests compare it with a value read
// at their start.
class FireTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fire = GameObject::Create("Fire")->AddComponent<FireControl>();
        spray = GameObject::Create("Spray", fire->transform());
        fire->WaterPar = spray;
        spray->SetActive(false);
        engine->RunSeconds(0.5);
    }
    // One counted hit: the previous one is more than 0.3 s ago.
    void Hit() {
        // The wait comes before the call, so even back-to-back Hits are each counted.
        engine->RunSeconds(0.35);
        fire->OnWaterCollider();
    }
    FireControl* fire = nullptr;
    GameObject* spray = nullptr;
};

TEST_F(FireTest, HitsWearItDownAtMostOncePerIntervalAndWetItBelow80) {
    const int coins = PlayerPrefsKey::GetGameCoins();
    Hit();
    const float once = fire->CurrentHealth;
    // A hit takes 1 or 2 from the starting 100, so either value is right.
    EXPECT_TRUE(once == 99.0f || once == 98.0f) << once;
    fire->OnWaterCollider();  // the same moment: not counted
    EXPECT_EQ(fire->CurrentHealth, once);
    // Health is tested before each Hit, so the spray is checked only above 80. The hit that leaves
    // the loop may go from 81 to 80 or 79, and the spray must then be on.
    while (fire->CurrentHealth > 80.0f) {
        EXPECT_FALSE(spray->activeSelf());
        Hit();
    }
    EXPECT_TRUE(spray->activeSelf()) << "the first hit at 80 or less wets it";
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins);
}

TEST_F(FireTest, ItGoesOutForGoodAndPaysFiftyCoinsOnce) {
    const int coins = PlayerPrefsKey::GetGameCoins();
    int hits = 0;
    // The cap of 200 ends the loop if health ever stops falling.
    while (!fire->IsOut() && hits < 200) {
        Hit();
        ++hits;
    }
    // From 100, hits of 2 need 50 calls and hits of 1 need 100, so any mix lies between.
    EXPECT_GE(hits, 50);
    EXPECT_LE(hits, 100);
    // Exactly zero, even when a hit of 2 lands on a health of 1.
    EXPECT_EQ(fire->CurrentHealth, 0.0f);
    EXPECT_FALSE(fire->gameObject()->activeSelf());
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + FireControl::kReward);
    Hit();
    Hit();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + FireControl::kReward) << "an out fire pays nothing more";

    auto* show = GameObject::Create("Fires")->AddComponent<FireShowControl>();
    auto* other = GameObject::Create("Fire2")->AddComponent<FireControl>();
    // One burnt-out and one fresh fire share the list, so switching on has to tell them apart.
    show->FireControls = {fire, other};
    show->SetFiresState(false);
    EXPECT_FALSE(other->gameObject()->activeSelf());
    show->SetFiresState(true);
    EXPECT_TRUE(other->gameObject()->activeSelf());
    EXPECT_FALSE(fire->gameObject()->activeSelf()) << "never relit";
}

}  // namespace
