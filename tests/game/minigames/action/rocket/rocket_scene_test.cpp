/*
 * Plays rounds of the rocket flight in the loaded scene with scripted taps and trigger events, and
 * checks that the ship's state machine, gas, payouts and panels agree. A test calls Open first,
 * then Launch, which takes the round from WAITING to PLAYING and already spends one burst. An
 * empty tank or a crash leads to ADS_SHOW, from which a continue goes back to PLAYING and a
 * refusal ends in GAME_OVER_KILL. Equipment and stored scores live in singletons outside the
 * scene, so tests can set them before Open. A test that plays several rounds calls RestartEngine
 * and Open again, because ship and gui point into the loaded scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "engine/services/url_opener.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/action/rocket/economy.h"
#include "game/minigames/action/rocket/game_serializer.h"
#include "game/minigames/action/rocket/gui_manager.h"
#include "game/minigames/action/rocket/ship_controller.h"
#include "game/minigames/action/rocket/world.h"
#include "tests/support/simulated_ads_fixture.h"

namespace Rocket {
namespace {

class RocketSceneTest : public SimulatedAdsTest {
protected:
    // Sets ship and gui for the helpers below, so it has to run before them and again after every
    // reload. ASSERT_TRUE returns without a value, which is why this and the other asserting
    // helpers are void.
    void Open() {
        LoadScene("GameRocket");
        ship = eng::FindObjectOfType<ShipController>();
        gui = eng::FindObjectOfType<GUIManager>();
        ASSERT_TRUE(ship && gui);
        engine->Step();
    }
    // Press and release get a frame of their own, so the game sees the button go down in one step
    // and up in the next. A single step for both could hide the press.
    void Click(glm::vec2 at) {
        eng::ScriptedInput::MouseDown(at);
        engine->Step();
        eng::ScriptedInput::MouseUp(at);
        engine->Step();
    }
    // A tap `below` world units under the rocket.
    void TapBelow(float below = 3.0f) {
        // The point is projected through the main camera at the moment of the tap, so the helper
        // keeps working after the rocket has climbed. The side matters too: a tap below pushes the
        // rocket up.
        const glm::vec3 s =
            eng::Camera::main()->WorldToScreenPoint(ship->transform()->position() - glm::vec3(0, below, 0));
        Click({s.x, s.y});
    }
    // CanPlay must come first, since taps are ignored before it. The launching tap is also the
    // first burst, so on return the tank holds totalGas minus 5.
    void Launch() {
        ship->CanPlay();
        TapBelow();
        ASSERT_EQ(State(), "PLAYING");
    }
    std::string State() const { return ship->stateMachine.CurrentStateName(); }
    // A missing panel counts as not shown, so an EXPECT_FALSE on this also passes for a null
    // pointer.
    static bool Shown(const eng::Ptr<UIScreenDisplay>& s) { return s && s->shown(); }
    std::string PanelText(const char* child) const {
        return gui->gameOverPanel->transform()->Find(child)->gameObject()->GetComponent<eng::Text>()->text;
    }
    // The rocket hangs still with an empty tank until the offer opens.
    void RunOutOfGas() {
        // Setting the gas only starts a grace countdown of about five seconds; the limit of 400
        // leaves room for it. The state has to be PLAYING, so Launch comes before this.
        ship->currentGas = 0.0f;
        ASSERT_TRUE(engine->RunUntil([&] { return State() == "ADS_SHOW"; }, 400));
    }

    ShipController* ship = nullptr;
    GUIManager* gui = nullptr;
};

TEST_F(RocketSceneTest, TapsAreIgnoredUntilThePlayPanelThenTheFirstTapLaunchesAndBursts) {
    Open();
    // This tap comes before CanPlay and must leave the state at WAITING.
    TapBelow();
    EXPECT_EQ(State(), "WAITING");
    ship->CanPlay();
    EXPECT_FALSE(Shown(gui->tapAnywherePanel));
    // Read after CanPlay and before the launch. The tank is still full here, so the refill at
    // launch adds nothing and the burst's cost of 5 is the whole difference.
    const float gas = ship->currentGas;
    TapBelow();
    EXPECT_EQ(State(), "PLAYING");
    EXPECT_FLOAT_EQ(ship->currentGas, gas - 5.0f);
    engine->RunSeconds(0.3);
    EXPECT_GT(ship->transform()->position().y, 0.05f) << "pushed away from the tap below";
    EXPECT_GT(ship->currentHeight, 0.0f);
    // Blocks are named by their lowest row and span ten rows, so 10 is the block directly above
    // the one the rocket starts in.
    EXPECT_EQ(eng::FindObjectOfType<ObstacleCreator>()->lastSpawnedBlock, 10) << "the first block ahead";
}

TEST_F(RocketSceneTest, EquipmentIsReadAtLaunchAndTheFirstBurstUsesIt) {
    // The equipment is put on before the scene loads but takes effect only at launch, which is why
    // the tank size is read between Open and Launch.
    PlayerEquip::Instance().Equip("THRUST_1");
    PlayerEquip::Instance().Equip("GAS_2");
    PlayerEquip::Instance().Equip("MAGNET_3");
    Open();
    const float tank = ship->totalGas;
    Launch();
    EXPECT_EQ(ship->thrust, 1);
    // Thrust level 1 doubles the base force, and the burst made by the launching tap already uses
    // it.
    EXPECT_FLOAT_EQ(ship->currentJumpforce, 2.0f * ship->jumpForce);
    EXPECT_FLOAT_EQ(ship->GetComponent<eng::Rigidbody>()->drag, 0.75f);
    EXPECT_FLOAT_EQ(ship->totalGas, tank + 150.0f);
    // The larger tank is filled before the burst is paid: with a base tank T the gas ends at T +
    // 150 - 5.
    EXPECT_FLOAT_EQ(ship->currentGas, ship->totalGas - 5.0f);
    EXPECT_FLOAT_EQ(ship->attractDistance, 3.0f);
}

TEST_F(RocketSceneTest, TheMagnetPullsTriggerPickUps) {
    PlayerEquip::Instance().Equip("MAGNET_3");
    Open();
    Launch();
    ship->GetComponent<eng::Rigidbody>()->isKinematic = true;  // hold it still
    // The coin starts 2.5 units to the side, inside the 3 units that MAGNET_3 reaches. With the
    // rocket held still, a shrinking distance can only come from the coin moving.
    eng::GameObject* coin = eng::Instantiate("Rocket/Coin", ship->transform()->position() + glm::vec3(2.5f, 0, 0));
    engine->Step();
    const float before = glm::distance(coin->transform()->position(), ship->transform()->position());
    engine->RunFrames(5);
    EXPECT_LT(glm::distance(coin->transform()->position(), ship->transform()->position()), before);
}

// The rule is that a tap needs gas above zero, not the full price of 5. From 3 a burst is allowed
// and leaves 3 - 5 = -2; from 0 or -2 it is refused. The value is not clamped at zero.
TEST_F(RocketSceneTest, GasEndsBelowZeroAndAnEmptyTankCannotTapOrStart) {
    Open();
    ship->CanPlay();
    ship->currentGas = 0.0f;
    TapBelow();
    EXPECT_EQ(State(), "WAITING") << "an empty tank cannot start the round";
    // Any positive amount is enough to start. The launch then refills the tank, so the 3 units do
    // not carry over into the round.
    ship->currentGas = 3.0f;
    TapBelow();
    EXPECT_EQ(State(), "PLAYING");
    EXPECT_FLOAT_EQ(ship->currentGas, ship->totalGas - 5.0f) << "the launch fills the tank first";
    ship->currentGas = 3.0f;
    TapBelow();
    EXPECT_FLOAT_EQ(ship->currentGas, -2.0f);
    TapBelow();
    EXPECT_FLOAT_EQ(ship->currentGas, -2.0f) << "no burst on an empty tank";
}

TEST_F(RocketSceneTest, AnEmptyTankOffersAContinueAfterFiveSecondsOnce) {
    Open();
    Launch();
    ship->GetComponent<eng::Rigidbody>()->isKinematic = true;  // no crash meanwhile
    ship->currentGas = 0.0f;
    // Stops just short of the five seconds to show that the offer does not open early; the wait
    // below then catches it shortly after.
    engine->RunSeconds(4.5);
    EXPECT_EQ(State(), "PLAYING");
    ASSERT_TRUE(engine->RunUntil([&] { return State() == "ADS_SHOW"; }, 60));
    EXPECT_TRUE(Shown(gui->adsPanel));
    engine->Step();
    EXPECT_TRUE(ship->GetComponent<eng::Rigidbody>()->isKinematic);
    // Sends the event straight to the state machine, so the continue is tested without an ad.
    ship->stateMachine.ProcessTriggerEvent("CONTINUE");
    EXPECT_EQ(State(), "PLAYING");
    EXPECT_FLOAT_EQ(ship->currentGas, ship->totalGas);
    EXPECT_FALSE(ship->GetComponent<eng::Rigidbody>()->isKinematic);
    // The continue has just released the body, so it must be held again or the rocket would fly on
    // during the second check.
    ship->GetComponent<eng::Rigidbody>()->isKinematic = true;
    ship->currentGas = 0.0f;
    // One step is enough this time. The countdown is not restarted by a continue, so a second
    // empty tank opens the offer at once.
    engine->Step();
    EXPECT_EQ(State(), "ADS_SHOW") << "the grace countdown is used up";
    // A tap is only meaningful in flight; during the offer the event must not bring the round
    // back.
    ship->stateMachine.ProcessTriggerEvent("TAP");
    EXPECT_EQ(State(), "ADS_SHOW");
}

TEST_F(RocketSceneTest, ACrashOffersAContinueAndACollisionElsewhereChangesNothing) {
    Open();
    // The block hangs 2.2 units above the start. The frames run before Launch show that it does
    // not disturb a waiting rocket; the launch then drives the rocket up into it.
    eng::GameObject* block = eng::Instantiate("Rocket/Wall", ship->transform()->position() + glm::vec3(0, 2.2f, 0));
    engine->RunFrames(3);
    EXPECT_EQ(State(), "WAITING");
    Launch();
    ASSERT_TRUE(engine->RunUntil([&] { return State() == "ADS_SHOW"; }, 120)) << "hit the block above";
    eng::Destroy(block);
    // A late collision event while the offer is open must not end the round or reopen anything.
    ship->stateMachine.ProcessTriggerEvent("COLLISION");
    EXPECT_EQ(State(), "ADS_SHOW");
}

// The continue is granted however the ad ends, even when the video failed or the rewarded ad was
// closed early. Rows with video set to false report the video as not ready, so the rewarded ad
// runs instead and its outcome is the one that counts.
TEST_F(RocketSceneTest, TheContinueFollowsAnyEndOfTheVideoOrTheRewardedAd) {
    struct Case {
        const char* name;
        bool video;
        eng::ShowResult videoResult;
        eng::RewardedShowOutcome rewarded;
    };
    using R = eng::ShowResult;
    using O = eng::RewardedShowOutcome;
    for (const Case& c : {Case{"finished video", true, R::Finished, O::ClosedWithReward},
                          Case{"skipped video", true, R::Skipped, O::ClosedWithReward},
                          Case{"failed video", true, R::Failed, O::ClosedWithReward},
                          Case{"rewarded ad watched", false, R::Finished, O::ClosedWithReward},
                          Case{"rewarded ad closed early", false, R::Finished, O::ClosedWithoutReward}}) {
        SCOPED_TRACE(c.name);
        // Every row gets a fresh engine. The ads are installed and configured before ReadyAds and
        // Open, so the scene starts with that row's settings already in place.
        RestartEngine(false);
        InstallAds();
        Configure([&](eng::SimulatedAdsConfig& cfg) {
            cfg.rewardedVideoReady = c.video;
            cfg.videoResult = c.videoResult;
            cfg.rewardedShow = c.rewarded;
        });
        ReadyAds();
        Open();
        Launch();
        RunOutOfGas();
        // Taken before the ad starts, so a reward paid in coins along with the continue would show
        // up as a difference.
        const int coins = PlayerPrefsKey::GetGameCoins();
        eng::FindObjectOfType<AdsShow>()->OnShowAds();
        Settle(6);
        EXPECT_EQ(State(), "PLAYING");
        EXPECT_FALSE(Shown(gui->adsPanel));
        EXPECT_FLOAT_EQ(ship->currentGas, ship->totalGas);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins) << "a continue pays nothing";
    }
}

TEST_F(RocketSceneTest, TheOfferReadiesTheVideoServiceOrSaysThePlatformHasNone) {
    {
        SCOPED_TRACE("with a video service");
        InstallAds();
        // A precondition for the check after Open: it proves that loading the scene is what
        // initialized the service.
        ASSERT_FALSE(ads->IsInitialized());
        Open();
        EXPECT_TRUE(ads->IsInitialized());
        EXPECT_EQ(ads->Stats().lastVideoGameId, eng::FindObjectOfType<AdsShow>()->gameId);
        // Guards the comparison above, which two empty ids would also satisfy.
        EXPECT_FALSE(eng::FindObjectOfType<AdsShow>()->gameId.empty());
    }
    {
        SCOPED_TRACE("without one");
        RestartEngine(false);
        InstallAds();
        // The ads service stays and only the second one, for videos, is null. That is why the
        // rewarded ad can still continue the round below.
        eng::AdsServices::Set(ads.get(), nullptr);
        ReadyAds();
        // The capture has to exist before Open, because the message is logged while the scene
        // starts. It must appear exactly once.
        eng::LogCapture log;
        Open();
        EXPECT_EQ(log.Count(AdsShow::kNoVideoLog), 1);
        // The rewarded ad still continues the round.
        Launch();
        RunOutOfGas();
        eng::FindObjectOfType<AdsShow>()->OnShowAds();
        Settle(6);
        EXPECT_EQ(State(), "PLAYING");
    }
}

TEST_F(RocketSceneTest, ARefusalTheMomentTheOfferOpensWasMeantForTheRocketAndIsIgnored) {
    Open();
    Launch();
    RunOutOfGas();
    auto* offer = eng::FindObjectOfType<AdsShow>();
    // Called without a step after the offer opened, so no time has passed for it. The refusal is
    // dropped and the offer stays up.
    offer->OnCancelAds();
    EXPECT_EQ(State(), "ADS_SHOW") << "a tap already on its way when the offer opened";
    EXPECT_TRUE(Shown(gui->adsPanel));
    // Once this delay has passed, the very same call is accepted.
    engine->RunSeconds(AdsShow::kRefuseAfterSeconds);
    offer->OnCancelAds();
    EXPECT_EQ(State(), "GAME_OVER_KILL") << "a refusal once the offer is up ends the round";
}

TEST_F(RocketSceneTest, RefusingPaysTheRoundsOwnCoinsOnceAndShowsTheGameOverAfterTwoSeconds) {
    struct Case {
        float earned;
        int coins;
    };
    // The payouts agree with twice the earned coins after rounding to the nearest whole number,
    // halves going to the even one: 2.5 becomes 2 and pays 4, 3.5 becomes 4 and pays 8. A round
    // without coins pays 0 and the panel still shows that 0.
    for (const Case c : {Case{2.5f, 4}, Case{3.5f, 8}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.earned);
        RestartEngine(false);
        Open();
        Economy::Instance().AddFM(100.0f);  // money of earlier rounds: not paid again
        Launch();
        ship->currentCoins = c.earned;
        ship->astronauts = 2;
        // The round's astronauts are added to the stored number, so 3 stored and 2 picked up give
        // the 5 checked below.
        GameSerializer::Instance().SaveElement(Score{3.0f}, "astronauts");
        RunOutOfGas();
        // A refusal before this delay would be ignored and the state would stay at ADS_SHOW.
        engine->RunSeconds(AdsShow::kRefuseAfterSeconds);
        const int coins = PlayerPrefsKey::GetGameCoins();
        eng::FindObjectOfType<AdsShow>()->OnCancelAds();
        EXPECT_EQ(State(), "GAME_OVER_KILL");
        EXPECT_EQ(ship->transform()->Find("Graphics"), nullptr) << "blown up";
        EXPECT_TRUE(ship->destroyed);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + c.coins);
        EXPECT_EQ(PanelText("CurrentCoin"), std::to_string(c.coins));
        EXPECT_FLOAT_EQ(Economy::Instance().GetFM(), 100.0f + c.earned);
        EXPECT_EQ(GameSerializer::Instance().GetElement<Score>("astronauts")->amount, 5.0f);
        // The two waits bracket the two-second delay: the panel is still hidden at 1.5 s and is up
        // by 2.2 s. The payment was made at the refusal, so the panel's arrival must not add a
        // second one.
        engine->RunSeconds(1.5);
        EXPECT_FALSE(Shown(gui->gameOverPanel));
        engine->RunSeconds(0.7);
        EXPECT_TRUE(Shown(gui->gameOverPanel));
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + c.coins) << "paid once";
    }
}

TEST_F(RocketSceneTest, ReachingTheWinHeightSavesItExactlyAndShowsTheWonPanel) {
    GameSerializer::Instance().SaveElement(Score{1200.0f}, "lastScore");
    Open();
    Launch();
    ship->currentCoins = 6.0f;
    const int coins = PlayerPrefsKey::GetGameCoins();
    auto* body = ship->GetComponent<eng::Rigidbody>();
    body->isKinematic = true;
    ship->heightToWin = 40;  // a short shaft to build
    // Five world units make one metre. 5 * 40 + 0.5 = 200.5 units would be 40.1 m, yet the panel
    // must read 40.00m, because the height is capped at the winning one.
    ship->transform()->SetPosition({0.0f, 5.0f * ship->heightToWin + 0.5f, 0.0f});
    // The win removes the ship controller, which serves here as the sign that the round is over.
    // From this point ship and body must not be used until the next Open.
    ASSERT_TRUE(engine->RunUntil([&] { return !eng::FindObjectOfType<ShipController>(); }, 30));
    EXPECT_EQ(PanelText("CurrentScore"), "40.00m");
    EXPECT_EQ(PanelText("BestScore"), "1200.00m") << "a higher stored best stays";
    EXPECT_EQ(PanelText("Title"), "You reached the top!");
    EXPECT_TRUE(gui->gameOverPanel->shown());
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + 12);

    // The stored best of 1200 would win over the new 40 and hide it, so it is deleted before the
    // second round.
    eng::Prefs::DeleteKey("lastScore");
    RestartEngine(false);
    Open();
    Launch();
    ship->GetComponent<eng::Rigidbody>()->isKinematic = true;
    ship->heightToWin = 40;
    // Exactly 200 units, or 40 m, this time without the extra half unit: reaching the height is
    // enough, it need not be passed.
    ship->transform()->SetPosition({0.0f, 5.0f * ship->heightToWin, 0.0f});
    ASSERT_TRUE(engine->RunUntil([&] { return !eng::FindObjectOfType<ShipController>(); }, 30));
    EXPECT_EQ(GameSerializer::Instance().GetElement<Score>("lastScore")->amount, 40.0f) << "exactly the win height";
}

TEST_F(RocketSceneTest, TheSkyAdvancesEveryTenMetresAndNoBlockIsSkipped) {
    Open();
    Launch();
    auto* body = ship->GetComponent<eng::Rigidbody>();
    body->isKinematic = true;
    auto* colors = eng::Camera::main()->GetComponent<BackgroundColors>();
    const int start = colors->currentColor;
    engine->RunFrames(3);
    EXPECT_EQ(colors->currentColor, start) << "not at 0 m";
    // 10.5 m passes the ten-metre mark and advances the sky once, 12.0 m changes nothing, and 20.2
    // m passes the next mark, giving start + 2.
    for (float metres : {10.5f, 12.0f, 20.2f}) {
        ship->transform()->SetPosition({0.0f, metres * 5.0f, 0.0f});
        engine->RunFrames(2);
    }
    EXPECT_EQ(colors->currentColor, start + 2);
    // At 20.2 m the rocket is at y = 101, inside block 100, so the block ahead of it is 110. The
    // jumps between the heights must not leave the spawner behind.
    EXPECT_GE(eng::FindObjectOfType<ObstacleCreator>()->lastSpawnedBlock, 110) << "every block up to the rocket";
}

TEST_F(RocketSceneTest, ThePauseExitEndsTheRoundOnceAndLeavingRestoresTheTimeScale) {
    Open();
    Launch();
    // Set directly and equal to the stored best. No frame runs before the score is saved, so the
    // value is not recomputed from the rocket's position.
    ship->currentHeight = 12.0f;
    GameSerializer::Instance().SaveElement(Score{12.0f}, "lastScore");
    gui->ShowPause();
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(gui->PausePanel));
    eng::FindObjectOfType<Pause>()->Exit();
    EXPECT_EQ(State(), "GAME_OVER_KILL");
    EXPECT_TRUE(ship->scoreSaved());
    // Leaving through the pause shows the panel within the same call, unlike a refused offer,
    // which waits two seconds.
    EXPECT_TRUE(Shown(gui->gameOverPanel));
    EXPECT_FALSE(Shown(gui->PausePanel));
    EXPECT_EQ(GameSerializer::Instance().GetElement<Score>("lastScore")->amount, 12.0f);
    // Coins added after the first save would be paid if saving were not guarded, so paidCoins
    // staying 0 shows that the second SaveScore does nothing.
    ship->currentCoins = 50.0f;
    ship->SaveScore();
    EXPECT_EQ(gui->paidCoins(), 0) << "the second save pays nothing";
    eng::FindObjectOfType<ButtonLoadScene>()->LoadScene();
    ASSERT_TRUE(RunUntilScene("Games"));
    // The time scale belongs to the engine and not to the scene, so a pause left at 0 would freeze
    // the next scene as well.
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

// The end-of-round panel opens under a finger still tapping the rocket: its
// buttons take presses only once it has been up a moment.
TEST_F(RocketSceneTest, TheEndOfRoundPanelIgnoresPressesTheMomentItOpens) {
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "Fly again" : "Exit");
        RestartEngine(false);
        Open();
        Launch();
        // A marker for the checks below. Restart zeroes FM and reloads a scene of the same name,
        // so only the 9.0 can show that the early press did nothing.
        Economy::Instance().AddFM(9.0f);
        gui->ShowPause();
        eng::FindObjectOfType<Pause>()->Exit();
        ASSERT_TRUE(Shown(gui->gameOverPanel));
        auto* buttons = gui->gameOverPanel->GetComponent<ButtonLoadScene>();
        ASSERT_TRUE(buttons);
        restart ? buttons->Restart() : buttons->LoadScene();
        engine->RunFrames(3);
        EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "GameRocket");
        EXPECT_EQ(Economy::Instance().GetFM(), 9.0f) << "nothing was reset";
        engine->RunSeconds(UIScreenDisplay::kSettleSeconds);
        restart ? buttons->Restart() : buttons->LoadScene();
        if (restart) {
            engine->RunFrames(3);
            EXPECT_EQ(Economy::Instance().GetFM(), 0.0f);
            EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "GameRocket");
            // The ship is looked up again because the restart reloaded the scene and the fixture's
            // pointer belongs to the old one.
            EXPECT_EQ(eng::FindObjectOfType<ShipController>()->stateMachine.CurrentStateName(), "WAITING");
        } else {
            EXPECT_TRUE(RunUntilScene("Games"));
        }
    }
}

TEST_F(RocketSceneTest, RestartResetsTheMoneyAndTheRateButtonOpensTheStorePage) {
    Open();
    Economy::Instance().AddFM(9.0f);
    eng::FindObjectOfType<RateApp>(true)->Rate();
    ASSERT_FALSE(eng::UrlOpener::Opened().empty());
    EXPECT_NE(eng::UrlOpener::Opened().back().find("store"), std::string::npos);
    // Restart clears FM, the money spent in the shop, and loads the same scene again.
    eng::FindObjectOfType<ButtonLoadScene>()->Restart();
    engine->RunFrames(3);
    EXPECT_EQ(Economy::Instance().GetFM(), 0.0f);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "GameRocket");
}

}  // namespace
}  // namespace Rocket
