// The food shop as a player uses it over the home: the category menu and
// its locks, the pages and arrows, buying for coins or for a finished ad,
// the syrups' buy buttons, the snack cart and the way out.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "game/home/kitchen/mouse_zoon.h"
#include "game/home/kitchen/product_food.h"
#include "game/home/kitchen/shop_food.h"
#include "game/home/kitchen/ui_food_shop.h"
#include "tests/game/home/hud/home_fixture.h"
#include "tests/support/killable_store.h"

namespace {

// Plays the food shop through the same entry points a player reaches: the HUD's food button, the
// category buttons, taps projected from world objects, and the arrows. OpenShop writes the saved
// level and coins first, then opens the home and the shop, and leaves the HUD in `hud` for later
// checks. The tests then look at three results of a purchase: the coins, the saved stock and the
// copies in the cart. Panels slide, so frames must run after each opening before anything is
// tapped or measured.
class FoodShopTest : public HomeTest {
protected:
    // The shop opened from the HUD, at `level` with `coins`; the ads as configured.
    UIFoodShop* OpenShop(int level = 1, int coins = 200) {
        // With the first-install flag cleared, the home adds no starter foods, so the stock holds
        // just what a test puts there.
        PlayerPrefsKey::SetIsFirstInstall(false);
        PlayerPrefsKey::SetGameCurrentLevelData(level);
        eng::Prefs::SetInt("GameCoins", coins);
        hud = OpenHome();
        // A home that failed to open is passed on as null instead of being used; a caller can then
        // stop with an assert.
        if (!hud) return nullptr;
        hud->ButtonFood();
        engine->RunFrames(40);
        return UIFoodShop::instance.get();
    }
    void Open(UIFoodShop* shop, int category) {
        shop->OpenCategory(category);
        engine->RunFrames(40);
    }
    // Looks a food up by name on one page. A released page or an unknown name gives null, but
    // `page` itself is not checked and must be a valid index into foodlist.
    eng::GameObject* Item(UIFoodShop* shop, int page, const std::string& name) {
        eng::GameObject* p = shop->foodlist[static_cast<size_t>(page)].get();
        eng::Transform* t = p ? p->transform()->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // A tap on the screen over a world object, as a finger does it.
    void TapOn(eng::GameObject* go) {
        const glm::vec3 s = eng::Camera::main()->WorldToScreenPoint(go->transform()->position());
        eng::ScriptedInput::PointerDown({s.x, s.y});
        engine->Step();
        eng::ScriptedInput::PointerUp({s.x, s.y});
        engine->Step();
    }
    static int Stock(const char* name) { return PlayerPrefsKey::GetCurrentFoodNum(name); }
    static int Coins() { return PlayerPrefsKey::GetGameCoins(); }

    UIHUD* hud = nullptr;
};

TEST_F(FoodShopTest, MenuMarksLockedCategoriesAndALockedPageSellsNothing) {
    Configure(NoRoomAds);
    ReadyAds();
    UIFoodShop* shop = OpenShop(1);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_FALSE(Shown(hud->_game_obj)) << "the shop covers the HUD";
    ASSERT_EQ(shop->buttonshop_list.size(), 7u);
    // At level 1 the categories 0 and 1 are open, and the marks on 2 to 6 are shown.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Shown(shop->buttonshop_list[static_cast<size_t>(i)]), i >= 2) << i;

    // The "Vegetables" button (label "4").
    Press("ButtonCategory4");
    engine->RunFrames(40);
    EXPECT_EQ(shop->current_panel_tag, 3);
    EXPECT_FALSE(Shown(shop->panelshop)) << "the menu slid away";
    ASSERT_TRUE(Shown(shop->panellock));
    EXPECT_EQ(shop->panellock->transform()->Find("Label")->gameObject()->GetComponent<eng::UILabel>()->text,
              "Level 9 Unlock");
    EXPECT_EQ(shop->_panelfoodlabel->text, "Vegetables");
    eng::GameObject* carrot = Item(shop, 3, "Carrot");
    ASSERT_NE(carrot, nullptr);
    EXPECT_TRUE(carrot->activeInHierarchy()) << "a locked page shows under its overlay";
    TapOn(carrot);
    // Calls the food's click handler directly, past the overlay. The unchanged coins and stock
    // show that the purchase itself checks the lock and does not rely on the overlay to catch the
    // finger.
    carrot->GetComponent<Food>()->OnClickFood();  // even a tap the overlay missed
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Stock("Carrot"), 0);

    // At level 9 the same page sells.
    PlayerPrefsKey::SetGameCurrentLevelData(9);
    // The level was raised while the page was open, so the page is opened again for its lock to be
    // worked out anew.
    Open(shop, 3);
    EXPECT_FALSE(Shown(shop->panellock));
    TapOn(carrot);
    EXPECT_EQ(Stock("Carrot"), 1);
    EXPECT_EQ(Coins(), 200 - carrot->GetComponent<Food>()->Coin);
}

// The coins are chosen so that the third purchase fails: 45 less 20 for the cake leaves 25, less
// 10 for the bread leaves 15, and a second cake costs 20.
TEST_F(FoodShopTest, CoinsBuyOneUnitAndACartCopyThatIsNotForSale) {
    Configure([](auto& cfg) {
        NoRoomAds(cfg);
        cfg.rewarded.fill = false;
        cfg.rewardedVideoReady = false;
    });
    ReadyAds();
    // The arguments are name, count and value, saved as "Cake+2+7". Buying one raises the count to
    // 3 and leaves the 7 alone, so the value of a food already in stock is not refreshed from the
    // shop.
    PlayerPrefsKey::AddCurrentFood("Cake", 2, 7);
    UIFoodShop* shop = OpenShop(1, 45);
    Open(shop, 1);
    EXPECT_FALSE(Shown(shop->AdsFoodPoint)) << "no rewarded source is ready";
    EXPECT_TRUE(Shown(shop->cart));
    eng::GameObject* cake = Item(shop, 1, "Cake");
    ASSERT_NE(cake, nullptr);
    const int price = cake->GetComponent<Food>()->Coin;
    ASSERT_EQ(price, 20);
    TapOn(cake);
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(PlayerPrefsKey::GetCurrentFood(), std::vector<std::string>{"Cake+3+7"}) << "the stored value stays";
    ASSERT_EQ(shop->snap_food_list.size(), 1u);
    eng::GameObject* copy = shop->snap_food_list[0].get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), shop->cart->transform());
    engine->RunFrames(40);  // the jump lands
    EXPECT_GT(copy->transform()->position().y, shop->cart->transform()->position().y);
    EXPECT_EQ(copy->GetComponent<Food>(), nullptr) << "a copy is not sold again";
    EXPECT_EQ(copy->GetComponentInChildren<eng::Collider>(true), nullptr) << "nor in the way of a tap";

    // A free food costs coins while the ad marker is hidden; a new name is appended with its value.
    eng::GameObject* bread = Item(shop, 1, "Bread");
    ASSERT_TRUE(bread->GetComponent<Food>()->IsFreeFood);
    TapOn(bread);
    EXPECT_EQ(Coins(), 15);
    EXPECT_EQ(PlayerPrefsKey::GetCurrentFood().back(), "Bread+1+6");

    // Too few coins: nothing at all.
    TapOn(cake);
    EXPECT_EQ(Coins(), 15);
    EXPECT_EQ(Stock("Cake"), 3);
    // The two copies are the first cake and the bread; the refused purchase put nothing in the
    // cart.
    EXPECT_EQ(shop->snap_food_list.size(), 2u);
}

TEST_F(FoodShopTest, APurchaseSavesCoinsAndStockAsOneSet) {
    // Declared outside both lambdas and captured by reference: the first one finds the cake in the
    // home it has just built, and the second one buys it.
    eng::GameObject* cake = nullptr;
    ExpectAllOrNothing(
        [&](KillableStore& s) {
            s.Seed("IsFirstInstall", 1);
            s.Seed("GameCoins", 100);
            Configure(NoRoomAds);
            ReadyAds();
            hud = OpenHome();
            hud->ButtonFood();
            UIFoodShop::instance->OpenCategory(1);
            engine->RunFrames(40);
            cake = Item(UIFoodShop::instance.get(), 1, "Cake");
        },
        [&] {
            ASSERT_NE(cake, nullptr);
            // The purchase is called directly instead of by a tap, so no engine frames run inside
            // the action whose saves are being checked.
            EXPECT_TRUE(cake->GetComponent<Food>()->BuyFood());
        });
}

// In the two video rows the rewarded ad is available too and would pay. The skipped video still
// gives nothing, which shows that the video is used first and that skipping it does not fall back
// to the other ad.
TEST_F(FoodShopTest, AFreeFoodIsGivenOnlyForAFinishedAd) {
    struct Case {
        const char* what;
        bool video;
        eng::ShowResult videoResult;
        eng::RewardedShowOutcome adOutcome;
        bool given;
    };
    using R = eng::ShowResult;
    using O = eng::RewardedShowOutcome;
    const Case cases[] = {
        {"video finished", true, R::Finished, O::ClosedWithReward, true},
        {"video skipped", true, R::Skipped, O::ClosedWithReward, false},
        {"rewarded ad paid", false, R::Finished, O::ClosedWithReward, true},
        {"rewarded ad closed early", false, R::Finished, O::ClosedWithoutReward, false},
        {"rewarded ad failed to show", false, R::Finished, O::FailedToShow, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Configure([&](auto& cfg) {
            NoRoomAds(cfg);
            cfg.rewardedVideoReady = c.video;
            cfg.rewarded.fill = true;
            cfg.videoResult = c.videoResult;
            cfg.rewardedShow = c.adOutcome;
        });
        ReadyAds();
        UIFoodShop* shop = OpenShop(1, 200);
        Open(shop, 1);
        ASSERT_TRUE(Shown(shop->AdsFoodPoint)) << c.what;
        eng::GameObject* bread = Item(shop, 1, "Bread");
        TapOn(bread);
        Settle(3);
        EXPECT_EQ(Coins(), 200) << c.what << ": a free food costs no coins";
        EXPECT_EQ(Stock("Bread"), c.given ? 1 : 0) << c.what;
        EXPECT_EQ(shop->snap_food_list.size(), c.given ? 1u : 0u) << c.what;
        // A handler left on this event would give the bread again when some later rewarded ad
        // closes.
        EXPECT_EQ(MobileAdsManager::Instance->RewardAdClosed.Count(), 0) << c.what;
        // An ordinary food of the same page is still sold for coins.
        TapOn(Item(shop, 1, "Cake"));
        EXPECT_EQ(Coins(), 180) << c.what;
    }
}

// "Can" is page 6, the last, and "Syrup" is page 0. One step right from 6 and one step left from 0
// therefore cover both ends of the wrap.
TEST_F(FoodShopTest, ArrowsWrapAndTheSyrupPageSellsByItsButtonsOnly) {
    Configure(NoRoomAds);
    ReadyAds();
    UIFoodShop* shop = OpenShop(30, 500);
    Open(shop, 6);
    EXPECT_EQ(shop->_panelfoodlabel->text, "Can");
    shop->ButtonRight();
    engine->RunFrames(40);
    EXPECT_EQ(shop->current_panel_tag, 0);
    EXPECT_EQ(shop->_panelfoodlabel->text, "Syrup");
    EXPECT_FALSE(Shown(shop->cart));
    EXPECT_TRUE(Shown(shop->panelfoodsyrup));
    EXPECT_FALSE(shop->foodlist[6]->activeSelf()) << "the old page slid away";
    EXPECT_NEAR(shop->foodlist[0]->transform()->localPosition().x, 0.0f, 1e-4f);
    shop->ButtonLeft();
    engine->RunFrames(40);
    EXPECT_EQ(shop->_panelfoodlabel->text, "Can");
    EXPECT_TRUE(Shown(shop->cart));
    shop->ButtonRight();
    engine->RunFrames(40);

    eng::GameObject* syrup = Item(shop, 0, "SyrupEnergy");
    ASSERT_NE(syrup, nullptr);
    // The count badge, the label's parent object, is hidden while none of this syrup is in stock.
    // It appears with the first purchase.
    ASSERT_FALSE(Shown(shop->specialfoodB->transform()->parent()->gameObject()));
    TapOn(syrup);
    EXPECT_EQ(Stock("SyrupEnergy"), 0) << "a syrup ignores taps";
    Press("ButtonBuy2");
    EXPECT_EQ(Stock("SyrupEnergy"), 1);
    EXPECT_EQ(Coins(), 500 - syrup->GetComponent<Food>()->Coin);
    EXPECT_TRUE(shop->specialfoodB->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(shop->specialfoodB->text, "1");
    EXPECT_TRUE(shop->snap_food_list.empty()) << "the buy button makes no cart copy";
}

// One exit button has three meanings here: from a page it goes back to the menu, from the menu it
// leaves the shop, and on a closed shop it does nothing.
TEST_F(FoodShopTest, ExitStepsBackAndLeavingClearsTheCartAndRefreshesTheKitchen) {
    Configure(NoRoomAds);
    ReadyAds();
    UIFoodShop* shop = OpenShop(1, 200);
    Open(shop, 1);
    TapOn(Item(shop, 1, "Cake"));
    // Held through eng::Ptr, which turns false once the object is destroyed. A raw pointer would
    // dangle at the check after the shop is left.
    eng::Ptr<eng::GameObject> copy = shop->snap_food_list.at(0);
    shop->ButtonExit();
    engine->RunFrames(30);
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_TRUE(Shown(shop->panelshop));
    EXPECT_FALSE(Shown(shop->panelfooddown));
    EXPECT_TRUE(copy) << "the cart keeps its foods until the shop is left";

    hud->OpenKitchenScene();  // the shop opened over the yard; the kitchen behind it now
    engine->RunFrames(100);
    // The refresh needs the kitchen's zone to exist, so this is checked before the shop is left.
    ASSERT_NE(MouseZoon::instance.get(), nullptr);
    shop->ButtonExit();
    engine->RunFrames(40);  // the carousel refills a second after
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_FALSE(Shown(shop->foodgameobj));
    EXPECT_TRUE(shop->snap_food_list.empty());
    EXPECT_FALSE(copy);
    EXPECT_TRUE(Shown(hud->_game_obj));
    engine->RunFrames(40);
    bool cakeShown = false;
    // Accepts the cake in whichever of the three slots it landed; empty slots are passed over.
    for (int i = 0; i < 3; ++i)
        if (auto* slot = MouseZoon::instance->productfoods[static_cast<size_t>(i)].get())
            if (slot->Food() && slot->Food()->name == "Cake") cakeShown = true;
    EXPECT_TRUE(cakeShown) << "the carousel shows the bought food";
    shop->ButtonExit();  // closed: nothing
    EXPECT_FALSE(shop->IsOpen());
}

// Seven categories make "1" to "7" the valid names. "0" and "8" lie just outside, and "2b" shows
// that a leading digit is not enough. The five names and the null object give the six log lines
// expected.
TEST_F(FoodShopTest, ACategoryButtonNamingNoCategoryIsLoggedAndIgnored) {
    Configure(NoRoomAds);
    ReadyAds();
    UIFoodShop* shop = OpenShop();
    eng::LogCapture log;
    for (const char* name : {"0", "8", "x", "2b", ""}) {
        eng::GameObject* label = eng::GameObject::Create(name);
        shop->ButtonFood(label);
    }
    shop->ButtonFood(nullptr);
    EXPECT_EQ(log.Count("names no category"), 6);
    EXPECT_FALSE(Shown(shop->panelfooddown));
}

}  // namespace
