/*
 * Drives the mini-game menu through the public methods and buttons a player reaches, and checks
 * three ways of getting past a tired pet: coins, a rewarded ad and a rewarded video. Sleep and
 * coins go in through PlayerPrefsKey before a choice is made, and results are read back from
 * there, from the panels shown and from the active scene. Ads and scene loads finish over later
 * frames, so a test acts first, then runs frames, then checks the outcome. Stored values and ad
 * counts carry over between the rounds of a loop, which is why expected show counts grow from 1 to
 * 2.
 */
#include "game/home/menu/ui_games.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/widget.h"
#include "game/core/state/player_prefs_key.h"
#include "scenes/mini_game_scenes.h"
#include "tests/game/core/start/front_door_fixture.h"
#include "tests/support/killable_store.h"
#include "tests/support/widget_press.h"

namespace {

constexpr const char* kGame = "MenuTest_Game";
PG_SCENE(kGame, [] {});

// The menu scene "Games" as built, with a mini-game scene of the test's own.
class MenuTest : public FrontDoorTest {
protected:
    UIGames* OpenMenu() {
        LoadScene("Games");
        UIGames* menu = eng::FindObjectOfType<UIGames>();
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    static bool Shown(const eng::Ptr<eng::GameObject>& go) { return go && go->activeInHierarchy(); }
    // Runs the ad double and the engine in step, one frame's time each, and then names the active
    // scene. Some tests call it just to let frames pass and drop the result.
    std::string SceneAfter(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            ads->Pump(engine->config().frameStep);
            engine->Step();
        }
        return eng::SceneManager::GetActiveScene().name;
    }
    // A press and release at the middle of a widget's object.
    void Press(eng::GameObject* go) {
        // A failed ASSERT here leaves just this helper; the calling test carries on with its next
        // line.
        eng::Widget* w = go->GetComponent<eng::Widget>();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->laidOut());
        PressMiddle(*engine, *w);
    }
};

// The limit itself counts as tired: 30.0 is refused, and 30.5 goes through.
TEST_F(MenuTest, SleepOfThirtyRefusesTheGameAndThirtyAndAHalfStartsIt) {
    PlayerPrefsKey::SetGamePetNameData("Biscuit");
    PlayerPrefsKey::SetStateSleepData(30.0f);
    UIGames* menu = OpenMenu();
    menu->SelectGames(kGame);
    EXPECT_TRUE(Shown(menu->NoEnergyPanel));
    EXPECT_EQ(menu->Content->text, "Biscuit is too tired to play.");
    // No reward source: the dialog offers the coins.
    EXPECT_TRUE(Shown(menu->CostCoin));
    EXPECT_FALSE(Shown(menu->Video));
    EXPECT_FALSE(Shown(menu->LoadingPanel));
    // Twenty frames pass so that a load started by mistake would have time to show.
    EXPECT_EQ(SceneAfter(), "Games");

    menu->CloseEnergy();
    EXPECT_FALSE(Shown(menu->NoEnergyPanel));
    PlayerPrefsKey::SetStateSleepData(30.5f);
    menu->SelectGames(kGame);
    EXPECT_FALSE(Shown(menu->NoEnergyPanel));
    EXPECT_TRUE(Shown(menu->LoadingPanel));
    EXPECT_EQ(SceneAfter(), kGame);
}

TEST_F(MenuTest, CoinsBuySleepOnlyWithAHundredAndThenTheGameLoads) {
    struct Case {
        int coins;
        float sleep;
        int coinsAfter;
        float sleepAfter;
        bool loads;
    };
    // The price is 100 coins for 50 sleep, capped at 100. With 99 coins nothing changes; 100 coins
    // leave 0 and lift sleep from 10 to 60; 250 leave 150, and 70 + 50 stops at 100.
    for (const Case c :
         {Case{99, 10, 99, 10, false}, Case{100, 10, 0, 60, true}, Case{250, 70, 150, 100, true}}) {
        SCOPED_TRACE(c.coins);
        // Adds the difference, because the balance is left over from the case before: after the
        // second case it is 0, so the third adds 250.
        PlayerPrefsKey::AddGameCoins(c.coins - PlayerPrefsKey::GetGameCoins());
        PlayerPrefsKey::SetStateSleepData(c.sleep);
        UIGames* menu = OpenMenu();
        // Set by hand for the rested case, which skips SelectGames: at sleep 70 that call would
        // start the game without any purchase.
        menu->SmallGameIndex = kGame;
        if (c.sleep <= UIGames::kTiredSleep) {
            menu->SelectGames(kGame);
            ASSERT_TRUE(Shown(menu->NoEnergyPanel));
        }
        menu->BuyEnergy();
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), c.coinsAfter);
        EXPECT_FLOAT_EQ(PlayerPrefsKey::GetStateSleepData(), c.sleepAfter);
        EXPECT_EQ(Shown(menu->NoEnergyPanel), !c.loads && c.sleep <= UIGames::kTiredSleep);
        EXPECT_EQ(SceneAfter(), c.loads ? kGame : "Games");
    }
}

TEST_F(MenuTest, ARewardedAdGivesSleepOnlyWhenItPaidOut) {
    // With the rewarded video off, WatchTv has to fall back on the rewarded ad.
    Configure([](auto& c) { c.rewardedVideoReady = false; });
    for (const auto outcome : {eng::RewardedShowOutcome::ClosedWithoutReward,
                               eng::RewardedShowOutcome::ClosedWithReward}) {
        const bool paid = outcome == eng::RewardedShowOutcome::ClosedWithReward;
        SCOPED_TRACE(paid ? "paid" : "closed early");
        Configure([&](auto& c) { c.rewardedShow = outcome; });
        // The ads service outlives the first round, so it is started once and its show count runs
        // on.
        if (!MobileAdsManager::Instance) ReadyAds();
        PlayerPrefsKey::SetStateSleepData(10.0f);
        UIGames* menu = OpenMenu();
        menu->SelectGames(kGame);
        ASSERT_TRUE(Shown(menu->NoEnergyPanel));
        EXPECT_TRUE(Shown(menu->Video));
        EXPECT_FALSE(Shown(menu->CostCoin));

        menu->WatchTv();
        EXPECT_EQ(ads->Stats().rewardedShows, paid ? 2 : 1);
        // WatchTv leaves one handler waiting for the close. It must be gone afterwards, or a later
        // ad would pay for this request too.
        EXPECT_EQ(MobileAdsManager::Instance->RewardAdClosed.Count(), 1);
        // The ad closes during these frames, so the checks on the handler, sleep and scene have to
        // come after them.
        const std::string scene = SceneAfter();
        EXPECT_EQ(MobileAdsManager::Instance->RewardAdClosed.Count(), 0);
        EXPECT_FLOAT_EQ(PlayerPrefsKey::GetStateSleepData(), paid ? 60.0f : 10.0f);
        EXPECT_EQ(scene, paid ? kGame : "Games");
        if (!paid) {
            EXPECT_TRUE(Shown(menu->NoEnergyPanel));  // the dialog stays open
            SceneAfter(5);                            // a new rewarded ad loads
        }
    }
}

// A second press while an ad shows must not add a second handler: both
// would run at the close and pay the sleep twice.
TEST_F(MenuTest, PressingTheAdButtonAgainSubscribesOnce) {
    Configure([](auto& c) {
        c.rewardedVideoReady = false;
        // Long enough that the first ad is still showing when the reload guard has run out.
        c.adSeconds = 1000;
    });
    ReadyAds();
    PlayerPrefsKey::SetStateSleepData(10.0f);
    UIGames* menu = OpenMenu();
    menu->SelectGames(kGame);
    ASSERT_TRUE(Shown(menu->Video));
    menu->WatchTv();
    // Past the reload guard the next rewarded ad loads while the first still
    // shows, so the button is live again.
    engine->RunSeconds(MobileAdsManager::kReloadGuardSeconds + 1);
    MobileAdsManager::Instance->RequestRewardedAd();
    // A pump of zero seconds lets the requested ad arrive without using up the showing ad's time.
    ads->Pump(0);
    ASSERT_TRUE(MobileAdsManager::Instance->IsRewardedAdReady());
    menu->WatchTv();
    EXPECT_EQ(MobileAdsManager::Instance->RewardAdClosed.Count(), 1);
    ads->Pump(1000);
    SceneAfter();
    EXPECT_EQ(MobileAdsManager::Instance->RewardAdClosed.Count(), 0);
}

TEST_F(MenuTest, TheRewardedVideoGivesSleepOnlyWhenFinished) {
    Configure([](auto& c) { c.adSeconds = 5; });
    ReadyAds();
    for (const bool finish : {false, true}) {
        SCOPED_TRACE(finish ? "finished" : "skipped");
        PlayerPrefsKey::SetStateSleepData(20.0f);
        UIGames* menu = OpenMenu();
        menu->SelectGames(kGame);
        menu->WatchTv();
        // Both ad kinds are available here, and the count shows that the video is taken first.
        EXPECT_EQ(ads->Stats().videoShows, finish ? 2 : 1);
        if (finish)
            ads->Pump(5);
        else
            ads->CloseOverlay();  // closed before its end: skipped
        const std::string scene = SceneAfter();
        EXPECT_FLOAT_EQ(PlayerPrefsKey::GetStateSleepData(), finish ? 70.0f : 20.0f);
        EXPECT_EQ(scene, finish ? kGame : "Games");
    }
}

TEST_F(MenuTest, EveryMiniGameHasAButtonAndAMissingSceneKeepsTheMenu) {
    UIGames* menu = OpenMenu();
    ASSERT_TRUE(menu->ScrowllView);
    eng::LogCapture log;
    for (const MiniGameScene& game : kMiniGameScenes) {
        SCOPED_TRACE(game.scene);
        eng::Transform* button = menu->ScrowllView->transform()->Find(game.scene);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->gameObject()->activeInHierarchy());
        // Pressing a game that is in the build could leave the menu, and the menu and button
        // pointers used by the rest of the loop would go stale.
        if (eng::SceneManager::Has(game.scene)) continue;
        Press(button->gameObject());
        EXPECT_TRUE(log.Contains(std::string("\"") + game.scene + "\" is not in the build"));
        EXPECT_EQ(SceneAfter(2), "Games");
        EXPECT_FALSE(Shown(menu->LoadingPanel));
        EXPECT_FALSE(Shown(menu->NoEnergyPanel));
        EXPECT_TRUE(button->gameObject()->activeInHierarchy());
    }
}

TEST_F(MenuTest, MenuShowsTheBottomBannerAndRunsAtFullSpeed) {
    ReadyAds();
    // Starts from stopped time, so a scale of 1 afterwards can come only from opening the menu.
    eng::Time::SetTimeScale(0.0f);
    OpenMenu();
    EXPECT_TRUE(MobileAdsManager::Instance->GetFlags().IsLowerBanner);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(MenuTest, ExitWithoutTheAdsServiceLoadsTheHome) {
    UIGames* menu = OpenMenu();
    menu->ExitGames();
    EXPECT_TRUE(Shown(menu->LoadAniPanel));
    EXPECT_EQ(SceneAfter(), "GameScene");
}

TEST_F(MenuTest, ExitShowsAReadyInterstitialThenLoadsTheHome) {
    ReadyAds();
    UIGames* menu = OpenMenu();
    menu->ExitGames();
    // Checked before any frame runs: the show must begin inside ExitGames itself.
    EXPECT_EQ(ads->Stats().interstitialShows, 1);
    EXPECT_FALSE(MobileAdsManager::Instance->GetFlags().IsLowerBanner);
    EXPECT_EQ(PlayerPrefsKey::changeGameNumber, 0);  // counted only in the paced edition
    EXPECT_EQ(SceneAfter(), "GameScene");
}

TEST_F(MenuTest, ThePacedEditionSpacesExitAdsOneThreeSix) {
    ASSERT_TRUE(BuildSettings::Select("unicorn"));
    ReadyAds();
    // Exits 1 to 10: an ad at the 1st, then after 3 and 6 more.
    int shown = 0;
    std::vector<int> adAt;
    for (int exit = 1; exit <= 10; ++exit) {
        UIGames* menu = OpenMenu();
        // The counter is compared around each exit to tell which exits showed an ad; the exit
        // count must be back at 0 whenever one did.
        const int before = PlayerPrefsKey::changeGameShowAdsNumber;
        menu->ExitGames();
        if (PlayerPrefsKey::changeGameShowAdsNumber > before) {
            adAt.push_back(exit);
            EXPECT_EQ(PlayerPrefsKey::changeGameNumber, 0);
        }
        ASSERT_EQ(RunUntilScene("GameScene"), true) << exit;
        // A running total, overwritten on each pass, so the last value covers all ten exits.
        shown = ads->Stats().interstitialShows;
    }
    EXPECT_EQ(adAt, (std::vector<int>{1, 4, 10}));
    EXPECT_EQ(shown, 3);
}

}  // namespace

// Starting from 150 coins and 10 sleep, a purchase gives 50 and 60. If saving is cut short, the
// store must hold both old values or both new ones, never the price without the sleep.
TEST_F(MenuTest, BuyingSleepSavesThePriceAndTheSleepAsOneSet) {
    UIGames* menu = nullptr;
    ExpectAllOrNothing(
        [&](KillableStore& s) {
            s.Seed("GameCoins", 150);
            s.Seed("State_Sleep", 10.0f);
            menu = OpenMenu();
        },
        [&] { menu->BuyEnergy(); });
}
