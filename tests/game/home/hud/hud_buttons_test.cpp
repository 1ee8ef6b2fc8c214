// The HUD's shortcuts: the games and walk buttons, the bedroom's snack and
// sleep-by-ad buttons, the coin-by-ad panel and the shop sub-panel.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/services/permissions.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "game/core/voice/repeat_state_machine.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "tests/game/home/hud/home_fixture.h"
#include "tests/support/killable_store.h"

namespace {

// Stands in for the food shop's panel. It is a component, so it can sit on a scene object, and a
// HomePanel, so the HUD can show it; it only counts how often that happens.
class FakeFoodShop : public eng::Component, public HomePanel {
    PG_COMPONENT(FakeFoodShop, eng::Component)
public:
    int shows = 0;
    void _Show() override { ++shows; }
};

// Records the requests to rebuild the food carousel, which are expected after the food stock or
// the sleep has been changed by a button.
class CountingCarousel : public FoodCarousel {
public:
    int rebuilds = 0;
    void Rebuild() override { ++rebuilds; }
};

class HudButtonsTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The finder hands out the address of a member of this fixture, so it must not stay
        // installed longer than the fixture lives. The previous finder is kept for TearDown.
        oldCarousel = HudLinks::SetFoodCarousel([this]() -> FoodCarousel* { return &carousel; });
    }
    void TearDown() override {
        // The home is taken down first, with the counting carousel still installed, and only then
        // does the old finder return. Several tests call TearDown and SetUp again for each case,
        // so the two have to stay an exact pair.
        HomeTest::TearDown();
        HudLinks::SetFoodCarousel(std::move(oldCarousel));
    }
    // The bottom banner, shown as a screen of the home would.
    void ShowBanner() {
        MobileAdsManager::Instance->ShowBannerAds(eng::ScreenAnchor::LowerCenter);
        Settle();
        // Without a visible banner, the later checks that leaving the home hides it would pass for
        // nothing.
        ASSERT_TRUE(ads->Overlay().bottomBannerVisible);
    }

    CountingCarousel carousel;

private:
    HudLinks::CarouselFinder oldCarousel;
};

TEST_F(HudButtonsTest, TheFirstTripToTheMenuShowsNoAdAndLaterOnesOnADrawOfOneWithAnAdReady) {
    ReadyAds();
    UIHUD* hud = OpenHome();
    ShowBanner();
    // An interstitial is ready, so its absence below comes from the rule for the first trip and
    // not from a lack of ads.
    ASSERT_TRUE(MobileAdsManager::Instance->IsInterstitialReady());
    hud->SmallGames();
    EXPECT_FALSE(PlayerPrefsKey::IsFirstGameAds);
    EXPECT_EQ(eng::Prefs::GetString("PreviousScene", ""), "GameScene");
    EXPECT_FALSE(ads->Overlay().bottomBannerVisible);
    engine->Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Games");
    EXPECT_EQ(ads->Stats().interstitialShows, 0);

    struct Case {
        int draw;
        bool ready;
        bool ad;
    };
    // Only a draw of 1 together with a ready ad shows one. The other rows each break one of the
    // two conditions.
    const Case cases[] = {{1, true, true}, {0, true, false}, {2, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        // Each case gets a fresh home within the one test. The last SetUp is matched by the
        // TearDown that the framework runs at the end.
        TearDown();
        SetUp();
        Configure([&](auto& cfg) {
            cfg.interstitial.fill = c.ready;
            cfg.adSeconds = 2;
        });
        ReadyAds();
        // Clears the mark of the first trip, which would otherwise suppress the ad whatever was
        // drawn.
        PlayerPrefsKey::IsFirstGameAds = false;
        hud = OpenHome();
        // A seed whose first draw from {0, 1, 2} is the case's.
        unsigned seed = 0;
        for (;; ++seed) {
            eng::Random::Seed(seed);
            if (eng::Random::Range(0, 3) == c.draw) break;
        }
        // The search used up the first draw, so the seed is set again. This comes after OpenHome
        // and directly before SmallGames, so that no other code takes the draw first.
        eng::Random::Seed(seed);
        hud->SmallGames();
        EXPECT_EQ(ads->Stats().interstitialShows, c.ad ? 1 : 0) << "draw " << c.draw << " ready " << c.ready;
        if (c.ad) {
            // The ads aren't pumped during these steps, so the two-second ad is still open and the
            // scene must not change yet.
            for (int i = 0; i < 5; ++i) engine->Step();
            EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "GameScene") << "the menu waits for the ad";
            EXPECT_TRUE(RunUntilScene("Games", 200));
        } else {
            engine->Step();
            EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Games") << "draw " << c.draw;
        }
    }
}

TEST_F(HudButtonsTest, TheWalkButtonGoesThroughTheWalkLoaderAndTheWalkReturnsToTheRoom) {
    ReadyAds();
    UIHUD* hud = OpenHome();
    hud->OpenBedRoomScene();
    Settle(3);  // the first change of the run shows an interstitial
    ShowBanner();
    // Counted after the ad for the change to the bedroom, so that only an ad on the way to the
    // walk could raise the number.
    const int shows = ads->Stats().interstitialShows;
    hud->WalkScene();
    EXPECT_EQ(eng::Prefs::GetString("PreviousScene", ""), "GameScene");
    EXPECT_FALSE(ads->Overlay().bottomBannerVisible);
    engine->Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "LoadingWalk");
    ASSERT_TRUE(RunUntilScene("WalkScene", 120));
    EXPECT_EQ(ads->Stats().interstitialShows, shows) << "no ad on the way";
    ASSERT_TRUE(UIWalkScene::Instance);
    UIWalkScene::Instance->ExitWith(0);
    ASSERT_TRUE(RunUntilScene("GameScene", 10));
    engine->Step();
    EXPECT_EQ(RoomsOn(*UIHUD::instance), Only("CameraBedRoom2"));
}

TEST_F(HudButtonsTest, TheBedroomOffersTheSnackOrTheSleepAdByStockSleepAndReadiness) {
    struct Case {
        const char* what;
        int syrups;
        float sleep;
        bool rewardReady;
        bool snack, sleepAd;
    };
    // The rows sit on the limits, and both limits are inclusive: the snack needs a syrup and sleep
    // of at most 60, the ad needs sleep of at most 30 and a reward source. When both would fit,
    // the snack wins and the ad button stays hidden.
    const Case cases[] = {
        {"snack at 60", 1, 60, true, true, false},
        {"no snack above 60, no ad above 30", 1, 61, true, false, false},
        {"ad at 30", 0, 30, true, false, true},
        {"no ad at 30.5", 0, 30.5f, true, false, false},
        {"no ad without a reward source", 0, 20, false, false, false},
        {"the snack first", 1, 10, true, true, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Configure([&](auto& cfg) {
            NoRoomAds(cfg);
            cfg.rewarded.fill = c.rewardReady;
            cfg.rewardedVideoReady = c.rewardReady;
        });
        ReadyAds();
        // Stock and sleep are saved before the home opens, so the HUD finds them when it picks the
        // buttons.
        if (c.syrups > 0) PlayerPrefsKey::AddCurrentFood("SyrupEnergy", c.syrups, 5);
        PlayerPrefsKey::SetStateSleepData(c.sleep);
        UIHUD* hud = OpenHome();
        hud->OpenBedRoomScene();
        EXPECT_TRUE(Shown(hud->_buttonsleep)) << c.what;
        EXPECT_EQ(Shown(hud->_buttonsnapsleepfood), c.snack) << c.what;
        EXPECT_EQ(Shown(hud->_buttonsleepAds), c.sleepAd) << c.what;
        hud->OpenKitchenScene();
        EXPECT_FALSE(Shown(hud->_buttonsleep) || Shown(hud->_buttonsnapsleepfood) || Shown(hud->_buttonsleepAds))
            << c.what << ": bedroom only";
    }
}

TEST_F(HudButtonsTest, TheSnackTakesOneSyrupFillsSleepAndHidesWhenSleepIsHigh) {
    PlayerPrefsKey::AddCurrentFood("SyrupEnergy", 2, 5);
    PlayerPrefsKey::SetStateSleepData(40);
    UIHUD* hud = OpenHome();
    hud->OpenBedRoomScene();
    ASSERT_TRUE(Shown(hud->_buttonsnapsleepfood));
    hud->ButtonSnapSleepFood();
    EXPECT_EQ(PlayerPrefsKey::GetCurrentFoodNum("SyrupEnergy"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefsKey::GetStateSleepData(), 100);
    EXPECT_EQ(carousel.rebuilds, 1);
    // One syrup is left, but sleep is now 100 and above the limit of 60, so the button goes.
    EXPECT_FALSE(Shown(hud->_buttonsnapsleepfood));
    auto* bar = hud->button_bedroom->Find("SpriteProgress")->gameObject()->GetComponent<eng::TweenFill>();
    EXPECT_FLOAT_EQ(bar->to, 1.0f) << "the bar follows";

    // The last syrup goes, the entry with it.
    PlayerPrefsKey::SetStateSleepData(0);
    hud->ButtonSnapSleepFood();
    EXPECT_EQ(PlayerPrefsKey::GetCurrentFoodNum("SyrupEnergy"), 0);
    // An entry whose stock reaches zero is removed from the food list rather than kept with a
    // count of 0.
    EXPECT_TRUE(PlayerPrefsKey::GetCurrentFood().empty());
}

TEST_F(HudButtonsTest, TheSleepAdPaysFiftySleepOnlyForAFinishedAd) {
    struct Case {
        const char* what;
        bool video;     // the "rewardedVideo" placement is ready
        bool rewarded;  // a rewarded ad is loaded
        eng::ShowResult videoResult;
        eng::RewardedShowOutcome adOutcome;
        float sleepAfter;
    };
    using R = eng::ShowResult;
    using O = eng::RewardedShowOutcome;
    // The video has priority when both sources are ready. The skipped row shows that there is no
    // second chance: a rewarded ad that would have paid is loaded, and sleep still stays at 20. A
    // paid ad gives 20 + 50 = 70.
    const Case cases[] = {
        {"video finished", true, true, R::Finished, O::ClosedWithReward, 70},
        {"video skipped", true, true, R::Skipped, O::ClosedWithReward, 20},
        {"rewarded ad paid", false, true, R::Finished, O::ClosedWithReward, 70},
        {"rewarded ad closed early", false, true, R::Finished, O::ClosedWithoutReward, 20},
        {"nothing ready", false, false, R::Finished, O::ClosedWithReward, 20},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Configure([&](auto& cfg) {
            NoRoomAds(cfg);
            cfg.rewardedVideoReady = c.video;
            cfg.rewarded.fill = c.rewarded;
            cfg.videoResult = c.videoResult;
            cfg.rewardedShow = c.adOutcome;
        });
        ReadyAds();
        PlayerPrefsKey::SetStateSleepData(20);
        // The carousel belongs to the fixture object and outlives the TearDown and SetUp above, so
        // its count has to be cleared by hand.
        carousel.rebuilds = 0;
        UIHUD* hud = OpenHome();
        hud->OpenBedRoomScene();
        EXPECT_EQ(Shown(hud->_buttonsleepAds), c.video || c.rewarded) << c.what;
        // Called directly, so the row with nothing ready also reaches it although the button is
        // hidden there. It must then pay nothing.
        hud->ButtonAdsGetSleep();
        Settle(3);
        EXPECT_FLOAT_EQ(PlayerPrefsKey::GetStateSleepData(), c.sleepAfter) << c.what;
        const bool paid = c.sleepAfter > 20;
        EXPECT_EQ(carousel.rebuilds, paid ? 1 : 0) << c.what;
        if (paid) {
            EXPECT_FALSE(Shown(hud->_buttonsleepAds)) << c.what << ": sleep is above 30 now";
        }
        // Whatever the outcome, no listener may be left behind; one that stayed would also answer
        // the next rewarded ad and pay for it.
        EXPECT_EQ(MobileAdsManager::Instance->RewardAdClosed.Count(), 0) << c.what;
    }
}

TEST_F(HudButtonsTest, TheCoinPanelPaysFiftyCoinsForAFinishedAdAndAlwaysCloses) {
    struct Case {
        const char* what;
        bool video;
        eng::ShowResult videoResult;
        eng::RewardedShowOutcome adOutcome;
        int coinsAfter;
    };
    using R = eng::ShowResult;
    using O = eng::RewardedShowOutcome;
    const Case cases[] = {
        {"video finished", true, R::Finished, O::ClosedWithReward, 250},
        {"video failed", true, R::Failed, O::ClosedWithReward, 200},
        {"rewarded ad paid", false, R::Finished, O::ClosedWithReward, 250},
        {"rewarded ad closed early", false, R::Finished, O::ClosedWithoutReward, 200},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Configure([&](auto& cfg) {
            cfg.rewardedVideoReady = c.video;
            cfg.videoResult = c.videoResult;
            cfg.rewardedShow = c.adOutcome;
            // The ad lasts one second, which the single Pump(1) further down plays to its end.
            cfg.adSeconds = 1;
        });
        ReadyAds();
        // The voice repeat idles only with the microphone allowed.
        eng::Permissions::Set(eng::Permissions::kMicrophone, eng::PermissionState::Granted);
        UIHUD* hud = OpenHome();
        hud->ShowAdsPanel();
        EXPECT_TRUE(Shown(hud->AdsPanel)) << c.what;
        auto* repeat = eng::FindObjectOfType<RepeatStateMachine>();
        ASSERT_NE(repeat, nullptr);
        hud->WatchAds();
        // The panel closes as soon as the ad is asked for, before its outcome is known. That is
        // why it also closes when nothing is paid.
        EXPECT_FALSE(Shown(hud->AdsPanel)) << c.what;
        if (c.video) {
            EXPECT_EQ(repeat->currentState(), RepeatStateMachine::RepeatStates::Pause) << c.what;
        }
        ads->Pump(1);
        Settle(3);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), c.coinsAfter) << c.what;
        EXPECT_EQ(hud->labelcoin->text, std::to_string(c.coinsAfter)) << c.what;
        if (c.video) {
            // The voice repeat was paused for the video and must run again afterwards, also when
            // the video failed.
            EXPECT_NE(repeat->currentState(), RepeatStateMachine::RepeatStates::Pause) << c.what;
        }
    }

    // Closing the panel resumes the voice repeat.
    UIHUD* hud = UIHUD::instance.get();
    auto* repeat = eng::FindObjectOfType<RepeatStateMachine>();
    hud->ShowAdsPanel();
    // Paused by hand, so that the change of state seen below can only come from closing the panel.
    repeat->SetCurrentState(RepeatStateMachine::RepeatStates::Pause);
    hud->CloseAdsPanel();
    EXPECT_FALSE(Shown(hud->AdsPanel));
    EXPECT_NE(repeat->currentState(), RepeatStateMachine::RepeatStates::Pause);
}

TEST_F(HudButtonsTest, TheShopSubPanelTogglesAndItsButtonsWaitForTheirPanels) {
    UIHUD* hud = OpenHome();
    // A null name stands for the shop button's own sprite, any other name for a child of it.
    auto depth = [&](const char* child) {
        eng::Transform* t = child ? hud->button_shop->Find(child) : hud->button_shop.get();
        return t->gameObject()->GetComponent<eng::UISprite>()->depth;
    };
    hud->ButtonShop();
    EXPECT_TRUE(Shown(hud->_panelshop));
    // Opening lifts the button and its two children by 9 each, from 1, 2, 3 to 10, 11, 12, which
    // keeps their order among themselves. Closing has to bring back the old depths.
    EXPECT_EQ(depth(nullptr), 10);
    EXPECT_EQ(depth("Sprite"), 11);
    EXPECT_EQ(depth("SpriteFront"), 12);

    // The food shop is not built: the HUD stays.
    hud->ButtonFood();
    EXPECT_TRUE(Shown(hud->_game_obj));
    EXPECT_TRUE(Shown(hud->_panelshop));
    EXPECT_EQ(RoomsOn(*hud), Only("CameraOutDoor"));

    hud->ButtonShop();
    EXPECT_FALSE(Shown(hud->_panelshop));
    EXPECT_EQ(depth(nullptr), 1);
    EXPECT_EQ(depth("Sprite"), 2);
    EXPECT_EQ(depth("SpriteFront"), 3);

    // With a food shop in the scene the food button hands the screen to it.
    eng::GameObject* shopGo = eng::GameObject::Create("FoodShop");
    auto* shop = shopGo->AddComponent<FakeFoodShop>();
    // Switched off before it is linked to the HUD, so that finding it active later proves the food
    // button turned it on.
    shopGo->SetActive(false);
    hud->FoodShop = shopGo;
    hud->ButtonShop();
    hud->ButtonFood();
    EXPECT_EQ(shop->shows, 1);
    EXPECT_TRUE(shopGo->activeSelf());
    // Handing over the screen hides both the HUD and the shop sub-panel, in contrast to the press
    // without a shop, which left both showing.
    EXPECT_FALSE(Shown(hud->_game_obj));
    EXPECT_FALSE(Shown(hud->_panelshop));
}

}  // namespace

TEST_F(HudButtonsTest, TheSnackSavesStockSleepAndExperienceAsOneSet) {
    UIHUD* hud = nullptr;
    // The first callback seeds the store and opens the home on it, the second does the one action
    // under test. They share hud by reference, because the action needs the HUD that the
    // preparation has just opened.
    ExpectAllOrNothing(
        [&](KillableStore& s) {
            // The single syrup is the harder case: taking it removes the entry, so the list
            // shrinks from two foods to one in the same action that raises the sleep. A save cut
            // off between these would leave a list and a sleep value that don't belong together.
            s.Seed("CurrentFoodCount", 2);
            s.Seed("CurrentFood0", std::string("SyrupEnergy+1+5"));
            s.Seed("CurrentFood1", std::string("Cake+3+5"));
            s.Seed("State_Sleep", 20.0f);
            hud = OpenHome();
            hud->OpenBedRoomScene();
        },
        [&] { hud->ButtonSnapSleepFood(); });
}
