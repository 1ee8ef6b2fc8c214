/*
 * Runs AdsVideo in its three roles, which its flags choose: a reward button with IsReward, a gift
 * box with IsLoad, and with neither a video shown at start. A test first configures the simulated
 * ads, then brings the service up with ReadyAds, then creates the component and steps the engine
 * so that it can look for an ad. Ads move on with ads->Pump and the game with engine->Step, so
 * tests that wait for a reward run both in turn. Rewards are read back as stored coins, which
 * start at 200. Some tests open the home and use the components placed there.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "game/core/state/player_prefs_key.h"
#include "game/services/ads/ads_video.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

class AdsVideoTest : public HomeTest {
protected:
    // A reward button with a coin label; `ads` first unless told otherwise.
    AdsVideo* RewardButton(bool withLabel = true) {
        // The flags and the label are set straight after AddComponent, before the next engine
        // step, so the component's first frame already finds them.
        eng::GameObject* go = eng::GameObject::Create("RewardButton");
        auto* v = go->AddComponent<AdsVideo>();
        v->IsReward = true;
        if (withLabel) {
            eng::GameObject* l = eng::GameObject::Create("CoinText", go->transform());
            v->CoinText = l->AddComponent<eng::UILabel>();
        }
        return v;
    }
    AdsVideo* GiftBox() {
        eng::GameObject* go = eng::GameObject::Create("GiftBox");
        auto* v = go->AddComponent<AdsVideo>();
        v->IsLoad = true;
        // The box is a child, so it can be hidden while the component's own object stays active
        // and keeps checking for a reward.
        v->ChildBox = eng::GameObject::Create("Box", go->transform());
        return v;
    }
    static bool BoxShown(const AdsVideo* v) { return v->ChildBox->activeSelf(); }
};

TEST_F(AdsVideoTest, TheRewardButtonPaysFiftyCoinsOnlyForAFinishedAdAndOnceForTwoPresses) {
    struct Case {
        const char* what;
        bool video;  // the "rewardedVideo" placement is ready (else the rewarded ad plays)
        // Matters just when the video is ready. The skipped and failed rows still carry a paying
        // adOutcome, so 200 coins there also shows that no rewarded ad stepped in.
        eng::ShowResult videoResult;
        eng::RewardedShowOutcome adOutcome;
        int coinsAfter;
    };
    using R = eng::ShowResult;
    using O = eng::RewardedShowOutcome;
    const Case cases[] = {
        {"video finished", true, R::Finished, O::ClosedWithReward, 250},
        {"video skipped", true, R::Skipped, O::ClosedWithReward, 200},
        {"video failed", true, R::Failed, O::ClosedWithReward, 200},
        {"rewarded ad paid", false, R::Finished, O::ClosedWithReward, 250},
        {"rewarded ad closed early", false, R::Finished, O::ClosedWithoutReward, 200},
    };
    for (const Case& c : cases) {
        // A fresh engine and service for each row brings the coins back to 200 and drops handlers
        // left from the row before.
        TearDown();
        SetUp();
        Configure([&](auto& cfg) {
            cfg.rewardedVideoReady = c.video;
            cfg.videoResult = c.videoResult;
            cfg.rewardedShow = c.adOutcome;
            // The ad has to last a while, or the second press would come after its end and count
            // as a new one.
            cfg.adSeconds = 1;
        });
        ReadyAds();
        AdsVideo* button = RewardButton();
        engine->Step();
        EXPECT_EQ(button->CoinText->text, "200") << c.what;
        button->OnClickBox();
        button->OnClickBox();  // a second press while the first ad still plays
        // Pump ends the ad after its second, and the steps let the game act on it. The loop has to
        // outlast both.
        for (int i = 0; i < 150; ++i) {
            ads->Pump(engine->config().frameStep);
            engine->Step();
        }
        // One reward makes 200 + 50 = 250; if both presses were paid it would be 300.
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), c.coinsAfter) << c.what;
        EXPECT_EQ(button->CoinText->text, c.coinsAfter > 200 ? "250" : "200") << c.what;
        // Neither press may leave a handler subscribed, as a later rewarded ad would then pay this
        // button too.
        EXPECT_EQ(MobileAdsManager::Instance->RewardAdClosed.Count(), 0) << c.what;
    }
}

TEST_F(AdsVideoTest, WithACoinAnimationTheRewardShowsItAndAddsNoCoins) {
    ReadyAds();
    AdsVideo* button = RewardButton();
    button->GiveCoinAni = eng::GameObject::Create("CoinAni");
    // Hidden first, so that being active afterwards can be put down to the reward.
    button->GiveCoinAni->SetActive(false);
    engine->Step();
    // Called directly, without an ad, to test the payout step alone.
    button->AdFinishedCall();
    EXPECT_TRUE(button->GiveCoinAni->activeSelf());
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
}

TEST_F(AdsVideoTest, WithoutAServiceOrARewardTheButtonRemovesItselfAndAPressDoesNothing) {
    // ReadyAds has not been called here, so the button finds no service on its first frame.
    AdsVideo* button = RewardButton();
    engine->Step();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // The object is inactive, but its methods can still be called; they must cope with the missing
    // service and leave the coins alone.
    button->OnClickBox();
    button->RewardedAdCall();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);

    // The second way to have no reward: the service is there, but has neither a rewarded video nor
    // a loaded rewarded ad. It is set before ReadyAds so that the first load already fails.
    Configure([](auto& cfg) {
        cfg.rewardedVideoReady = false;
        cfg.rewarded.fill = false;
    });
    ReadyAds();
    AdsVideo* second = RewardButton();
    engine->Step();
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

TEST_F(AdsVideoTest, TheGiftBoxChecksAt1357SecondsAndShowsWhenARewardTurnsUp) {
    struct Case {
        double availableAt;
        double shownAt;  // < 0: stays hidden
    };
    // The box looks at 1, 3, 5 and 7 seconds. A reward at 4 misses the look at 3 and is found at
    // 5, one at 6.5 is found at 7, and one at 8 comes after the last look.
    for (const Case& c : {Case{0, 1}, Case{4, 5}, Case{6.5, 7}, Case{8, -1}}) {
        TearDown();
        SetUp();
        Configure([](auto& cfg) {
            cfg.rewardedVideoReady = false;
            cfg.rewarded.fill = false;
        });
        ReadyAds();
        AdsVideo* box = GiftBox();
        // Times are measured from here, as getting the service ready may already have used game
        // time.
        const double start = eng::Time::time();
        double shownAt = -1;
        while (eng::Time::time() - start < 10) {
            // Switched on before the step, so a check in that same frame can see it.
            if (eng::Time::time() - start >= c.availableAt)
                Configure([](auto& cfg) { cfg.rewardedVideoReady = true; });
            engine->Step();
            if (shownAt < 0 && BoxShown(box)) shownAt = eng::Time::time() - start;
        }
        if (c.shownAt < 0) {
            EXPECT_LT(shownAt, 0) << c.availableAt;
            // Four looks without a reward have been counted, and the ten seconds bring no fifth.
            EXPECT_EQ(box->LoadNumber, 4);
        } else {
            EXPECT_NEAR(shownAt, c.shownAt, 0.05) << c.availableAt;
        }
    }
}

TEST_F(AdsVideoTest, TouchingTheShownBoxOpensTheCoinPanelUnlessAPanelCoversTheHome) {
    ReadyAds();
    UIHUD* hud = OpenHome();
    AdsVideo* box = GiftBox();
    // Long enough for the first look at one second, which shows the box.
    engine->RunSeconds(1.5);
    ASSERT_TRUE(BoxShown(box));

    // Three touches that differ in one condition at a time: a panel is open, then the box is
    // hidden, then neither. The panel is closed again before the second, so the hidden box alone
    // must stop it.
    hud->MoreAppPanel2->SetActive(true);
    box->OnMouseDown();
    EXPECT_FALSE(Shown(hud->AdsPanel));
    hud->MoreAppPanel2->SetActive(false);

    box->ChildBox->SetActive(false);
    box->OnMouseDown();
    EXPECT_FALSE(Shown(hud->AdsPanel));

    box->ChildBox->SetActive(true);
    box->OnMouseDown();
    EXPECT_TRUE(Shown(hud->AdsPanel));
}

TEST_F(AdsVideoTest, APlainObjectShowsTheSkippableVideoAtStart) {
    ReadyAds();
    eng::GameObject::Create("Video")->AddComponent<AdsVideo>();
    engine->Step();
    EXPECT_EQ(ads->Overlay().kind, eng::AdOverlayKind::Video);
}

// The yard's gift box of the home: its machine plays the entrance ("Enter",
// a state tagged "Move") when the box shows, a second SetAni during it does
// not restart it, and it ends at rest in full size.
TEST_F(AdsVideoTest, TheHomesGiftBoxEntersAnimatedOnceAndComesToRest) {
    ReadyAds();
    OpenHome();
    AdsVideo* box = nullptr;
    // The true includes inactive objects, since the component may sit under something that is
    // switched off.
    for (AdsVideo* v : eng::FindObjectsOfType<AdsVideo>(true))
        if (v->IsLoad) box = v;
    ASSERT_NE(box, nullptr);
    auto* machine = box->ChildBox->GetComponent<eng::Animator>();
    ASSERT_NE(machine, nullptr);
    ASSERT_TRUE(engine->RunUntil([&] { return BoxShown(box); }, 120));
    engine->Step();
    ASSERT_TRUE(machine->GetCurrentAnimatorStateInfo(0).IsTag("Move"));
    EXPECT_LT(box->ChildBox->transform()->localScale().x, 0.9f) << "it grows in";
    engine->RunSeconds(0.3);
    // Kept to tell a running entrance from a restarted one: after SetAni and a step the progress
    // must be larger, while a restart would drop it back to near zero.
    const float into = machine->GetCurrentAnimatorStateInfo(0).normalizedTime;
    box->SetAni();
    engine->Step();
    EXPECT_TRUE(machine->GetCurrentAnimatorStateInfo(0).IsTag("Move"));
    EXPECT_GT(machine->GetCurrentAnimatorStateInfo(0).normalizedTime, into) << "not restarted";
    engine->RunSeconds(1.5);
    EXPECT_FALSE(machine->GetCurrentAnimatorStateInfo(0).IsTag("Move"));
    EXPECT_NEAR(box->ChildBox->transform()->localPosition().y, 0, 0.01);
    EXPECT_NEAR(box->ChildBox->transform()->localScale().y, 1, 0.05);

    // Back in the yard after another room: the entrance plays again.
    UIHUD* hud = UIHUD::instance.get();
    // The camera stays off for a whole frame, so the component can notice the change before it
    // comes back on.
    hud->outdoor_camera->SetActive(false);
    engine->Step();
    hud->outdoor_camera->SetActive(true);
    engine->Step();
    EXPECT_TRUE(machine->GetCurrentAnimatorStateInfo(0).IsTag("Move"));
}

// The food shop's reward button: shown with the coin count while a reward can
// be shown, and its press plays the video that pays the 50 coins.
TEST_F(AdsVideoTest, TheFoodShopsRewardButtonShowsTheCoinsAndPaysForAWatchedVideo) {
    // Set before the service and the home come up, so the button finds a reward when it first
    // looks.
    Configure([](auto& cfg) {
        cfg.rewardedVideoReady = true;
        cfg.videoResult = eng::ShowResult::Finished;
        cfg.adSeconds = 1;
    });
    ReadyAds();
    UIHUD* hud = OpenHome();
    hud->ButtonFood();
    engine->RunSeconds(1);
    AdsVideo* button = nullptr;
    for (AdsVideo* v : eng::FindObjectsOfType<AdsVideo>(true))
        if (v->IsReward && !v->IsLoad) button = v;
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->CoinText.get(), nullptr);
    ASSERT_TRUE(button->gameObject()->activeInHierarchy());
    EXPECT_EQ(button->CoinText->text, "200");
    // Pressed by name through the screen, unlike the tests above that call OnClickBox, so the
    // button's wiring is covered too.
    Press(button->gameObject()->name);
    for (int i = 0; i < 150; ++i) {
        ads->Pump(engine->config().frameStep);
        engine->Step();
    }
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 250);
    EXPECT_EQ(button->CoinText->text, "250");
}

}  // namespace
