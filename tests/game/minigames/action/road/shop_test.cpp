/*
 * Opens a three-item shop on a chosen number of coins and checks buying, choosing and the colours
 * and prices shown. The fixture stores the coins, builds the shop and its buttons, and steps the
 * engine once; the tests then call BuyItem with an index into the item list. Results are read in
 * three places that need not agree: the shop's own coin count, the saved preferences and the
 * interface objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/graphic.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/action/road/character_shop.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/killable_store.h"

namespace RoadCrossing {
namespace {

class RoadShopTest : public EngineTest {
protected:
    // Three characters: the first unlocked, then 100 and 300 coins.
    RCGShop* Open(int coins) {
        // Has to come before the step below, because the shop takes its own copy of the amount and
        // does not follow later changes.
        eng::Prefs::SetInt("GameCoins", coins);
        eng::GameObject* go = eng::GameObject::Create("Shop");
        shop = go->AddComponent<RCGShop>();
        shop->coinsText = eng::GameObject::Create("Coins");
        shop->coinsText->AddComponent<eng::Text>();
        const struct {
            int cost;
            const char* key;
            int lock;
        } items[] = {{0, "ChickUnlock", 1}, {100, "FroggyUnlock", 0}, {300, "RobotUnlock", 0}};
        for (const auto& it : items) {
            Types::ShopItem item;
            eng::GameObject* button = eng::GameObject::Create("Item");
            button->AddComponent<eng::Image>();
            eng::GameObject::Create("TextPrice", button->transform())->AddComponent<eng::Text>();
            item.itemButton = button;
            item.costToUnlock = it.cost;
            item.playerPrefsName = it.key;
            item.lockState = it.lock;
            shop->shopItems.push_back(item);
        }
        engine->Step();
        return shop;
    }
    eng::Image* Face(int i) const { return shop->shopItems[std::size_t(i)].itemButton->GetComponent<eng::Image>(); }
    eng::GameObject* Price(int i) const {
        return shop->shopItems[std::size_t(i)].itemButton->transform()->Find("TextPrice")->gameObject();
    }
    RCGShop* shop = nullptr;
};

TEST_F(RoadShopTest, ExactlyEnoughCoinsBuyAndChooseOneBelowChangesNothing) {
    Open(100);
    EXPECT_EQ(Price(1)->GetComponent<eng::Text>()->text, "100");
    EXPECT_EQ(Face(0)->color, shop->selectedColor);
    shop->BuyItem(2);  // 300: too dear
    EXPECT_EQ(shop->coinsLeft(), 100);
    EXPECT_EQ(eng::Prefs::GetInt("RobotUnlock", 0), 0);
    // Item 0 was shown as selected although no choice is stored, and a refused purchase stores
    // none either.
    EXPECT_FALSE(eng::Prefs::HasKey("CurrentPlayer"));
    shop->BuyItem(1);
    EXPECT_EQ(shop->coinsLeft(), 0);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
    EXPECT_EQ(shop->coinsText->GetComponent<eng::Text>()->text, "0");
    EXPECT_EQ(eng::Prefs::GetInt("FroggyUnlock"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("CurrentPlayer"), 1);
    EXPECT_FALSE(Price(1)->activeSelf());
    EXPECT_EQ(Face(1)->color, shop->selectedColor);
    EXPECT_EQ(Face(0)->color, shop->unselectedColor);
    // An unlocked one is only chosen, for nothing.
    eng::Prefs::SetInt("GameCoins", 50);
    // The shop's own count is 0 by now, so the 50 staying put also shows that choosing writes no
    // coins back.
    shop->BuyItem(0);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
    EXPECT_EQ(eng::Prefs::GetInt("CurrentPlayer"), 0);
}

TEST_F(RoadShopTest, ALockedSavedChoiceShowsLockedAndTheShownCoinsAreTheShopsCopy) {
    eng::Prefs::SetInt("CurrentPlayer", 2);
    Open(500);
    // Item 2 is the saved choice, but its lock state is 0, so it is painted unselected and keeps
    // its price.
    EXPECT_EQ(Face(2)->color, shop->unselectedColor);
    EXPECT_TRUE(Price(2)->activeSelf());
    PlayerPrefsKey::AddGameCoins(40);  // earned elsewhere meanwhile
    // The saved amount has moved on to 500 + 40 = 540, while the shop still counts with 500.
    EXPECT_EQ(shop->coinsLeft(), 500);
}

TEST_F(RoadShopTest, APurchaseSavesItsUnlockCoinsAndChoiceTogether) {
    // The first function prepares the store and the shop, the second is the purchase under test:
    // 100 of 120 coins, so a complete save holds 20 coins, the unlock and choice 1.
    ExpectAllOrNothing(
        [&](KillableStore& store) {
            store.Seed("GameCoins", 120);
            Open(120);
        },
        [&] { shop->BuyItem(1); });
}

}  // namespace
}  // namespace RoadCrossing
