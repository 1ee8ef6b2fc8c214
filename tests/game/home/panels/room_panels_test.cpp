// The room panels of the home: the yard's tricks and the video that unlocks
// trick 4, its links, rate and share, its games button's ad pacing, the exit
// dialog and the home's back key, the living room's tricks, the room map's
// zoom, the camera shake and the button pins.
#include <gtest/gtest.h>

#include "game/home/kitchen/ui_food_shop.h"

#include "engine/log/log.h"
#include "engine/rig/camera_shaker.h"
#include "engine/services/share.h"
#include "engine/services/url_opener.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/home/furniture/ui_furniture_info.h"
#include "game/home/panels/room_panels.h"
#include "game/home/panels/shake_camera.h"
#include "game/home/panels/test_button_pos.h"
#include "game/home/panels/ui_out_door.h"
#include "game/home/panels/ui_select.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

// Runs the home scene frame by frame and checks what its panels do to the saved prefs, the time
// scale, the ad counts, the opened links and the room in view. A test readies ads if it needs
// them, opens the home with OpenYard, then calls the panels' methods directly or sends the escape
// key through scripted input. OpenYard hangs a counter on the yard pet's MoveCall, so actions
// tells whether a trick really started. Videos move on when Pump is given time, so waits that may
// involve one pump the ads and step the engine together.
class RoomPanelsTest : public HomeTest {
protected:
    // The home with its yard pet's actions counted (every action raises MoveCall with -1).
    UIOutDoor* OpenYard() {
        // The count is a member of the fixture, which lives on when a test calls TearDown and
        // SetUp itself, so it has to start from zero again with the new pet.
        actions = 0;
        OpenHome();
        RunPumped(2.0);  // the pet has walked in: actions play from here on
        UIOutDoor* yard = UIOutDoor::instance.get();
        EXPECT_NE(yard, nullptr);
        if (yard && yard->playerSet)
            yard->playerSet->MoveCall.Add([this](eng::Object*, int code) {
                if (code == -1) ++actions;
            });
        return yard;
    }
    void RunPumped(double seconds) {
        for (double t = 0; t < seconds; t += engine->config().frameStep) {
            if (ads) ads->Pump(engine->config().frameStep);
            engine->Step();
        }
    }
    void BackKey() {
        // The key goes down in one frame and up in the next; without the release a second BackKey
        // would find the key still held and make no new press.
        eng::ScriptedInput::KeyDown("escape");
        engine->Step();
        eng::ScriptedInput::KeyUp("escape");
        engine->Step();
    }
    // Loads the home again, as a trip back from the menu does, and lets the ads settle.
    void BackHome() {
        // The load replaces the scene, so callers have to read UIOutDoor::instance again
        // afterwards. The new yard pet gets no counter here, so actions no longer follows its
        // tricks.
        LoadScene("GameScene");
        Settle(3);
        for (int i = 0; i < 40; ++i) engine->Step();
    }
    int actions = 0;
};

TEST_F(RoomPanelsTest, TrickFourWaitsForTheVideoOnceWhateverItsResultAndIsThenUnlockedForGood) {
    for (eng::ShowResult result : {eng::ShowResult::Finished, eng::ShowResult::Skipped, eng::ShowResult::Failed}) {
        // gtest has already run SetUp once, so the pass first tears that down and then builds a
        // fresh home with the trick still locked; gtest's own TearDown matches the last SetUp.
        TearDown();
        SetUp();
        Configure([&](auto& cfg) {
            cfg.videoResult = result;
            cfg.adSeconds = 1;
        });
        ReadyAds();
        UIOutDoor* yard = OpenYard();
        ASSERT_TRUE(Shown(yard->AdsIcon));
        const int videos = ads->Stats().videoShows;
        yard->ClickPlayerAni("4");
        // The video starts inside the click, before a frame is pumped, and nothing is saved yet:
        // the unlock comes with the end of the video, not with its start.
        EXPECT_EQ(ads->Stats().videoShows, videos + 1);
        EXPECT_EQ(actions, 0) << "the video comes instead of the trick";
        EXPECT_EQ(eng::Prefs::GetInt("Action_4", 0), 0);
        for (int i = 0; i < 120; ++i) {
            ads->Pump(engine->config().frameStep);
            engine->Step();
        }
        EXPECT_EQ(eng::Prefs::GetInt("Action_4", 0), 1) << static_cast<int>(result);
        EXPECT_FALSE(Shown(yard->AdsIcon));
        yard->ClickPlayerAni("4");
        // A count of exactly 1 also shows that the end of the video did not play the trick by
        // itself: the first press led to the unlock, the second one plays.
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(ads->Stats().videoShows, videos + 1);
    }
    // A later visit: the badge stays off and the trick plays at once.
    BackHome();
    // The loop ended on Failed, so the unlock that lasts over this reload came from a failed
    // video.
    UIOutDoor* yard = UIOutDoor::instance.get();
    ASSERT_NE(yard, nullptr);
    EXPECT_FALSE(Shown(yard->AdsIcon));
}

TEST_F(RoomPanelsTest, TrickFourPlaysAtOnceWithoutTheBadgeOrAReadyVideoAndOtherTricksNeverWait) {
    struct Case {
        bool badge, videoReady;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        TearDown();
        SetUp();
        Configure([&](auto& cfg) { cfg.videoReady = c.videoReady; });
        ReadyAds();
        UIOutDoor* yard = OpenYard();
        // Hiding the badge is enough although Action_4 is still 0, so the press goes by the badge
        // and not by the saved value.
        if (!c.badge) yard->AdsIcon->SetActive(false);
        yard->ClickPlayerAni("4");
        EXPECT_EQ(actions, 1) << c.badge;
        EXPECT_EQ(ads->Stats().videoShows, 0);
        EXPECT_EQ(eng::Prefs::GetInt("Action_4", 0), 0) << "only the video unlocks";
    }
    // The home of the last pass is still open with one action counted for trick 4, so four more
    // presses make 1 + 4 = 5.
    for (const char* n : {"1", "2", "3", "5"}) UIOutDoor::instance->ClickPlayerAni(n);
    EXPECT_EQ(actions, 5);
}

TEST_F(RoomPanelsTest, APressOfATrickMayOpenThePromotionOnceARun) {
    ReadyAds();
    UIOutDoor* yard = OpenYard();
    // The flag makes the promotion due and the first press uses it up. The two actions counted at
    // the end show that the trick also plays on the press that opened the promotion.
    PlayerPrefsKey::IsFirstMore = true;
    yard->ClickPlayerAni("1");
    EXPECT_EQ(promo.shows, 1);
    EXPECT_EQ(promo.lastHours, 12);
    yard->ClickPlayerAni("2");
    EXPECT_EQ(promo.shows, 1);
    EXPECT_EQ(actions, 2);
}

TEST_F(RoomPanelsTest, LinksRateAndShare) {
    UIOutDoor* yard = OpenYard();
    const std::size_t opened = eng::UrlOpener::Opened().size();
    yard->ClickMoreApp("12");
    ASSERT_EQ(eng::UrlOpener::Opened().size(), opened + 1);
    EXPECT_EQ(eng::UrlOpener::Opened().back(), yard->moreApp[12]);
    {
        eng::LogCapture log;
        // One message satisfies the log check; the size check after the block is what covers all
        // four names, as none of them may open a link.
        for (const char* bad : {"22", "-1", "x", ""}) yard->ClickMoreApp(bad);
        EXPECT_TRUE(log.Contains("UIOutDoor: no more-apps link"));
    }
    EXPECT_EQ(eng::UrlOpener::Opened().size(), opened + 1);

    yard->ShowRatePanel();
    EXPECT_TRUE(Shown(yard->RatePanel));
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    yard->Rate();
    EXPECT_FALSE(Shown(yard->RatePanel));
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(eng::UrlOpener::Opened().back(), "market://details?id=" + BuildSettings::Current().AppIdentifier);

    yard->ShowRatePanel();
    yard->Share();
    EXPECT_FALSE(Shown(yard->RatePanel));
    ASSERT_FALSE(eng::ShareService::Shared().empty());
    const eng::ShareRequest& s = eng::ShareService::Shared().back();
    EXPECT_EQ(s.subject, "Share to Friends");
    EXPECT_EQ(s.chooserTitle, "Share via...");
    EXPECT_EQ(s.text, "I find a cool Chirpel Game, the link is market://details?id=" +
                          BuildSettings::Current().AppIdentifier + " . Wish play with you.Come join me! ");
    EXPECT_TRUE(s.imagePath.empty());
}

TEST_F(RoomPanelsTest, TheYardGamesButtonShowsEveryReadyAdAndNeverWaitsForAMissingOne) {
    ReadyAds();
    OpenYard();
    for (int trip = 1; trip <= 3; ++trip) {
        UIOutDoor::instance->SmallGames();
        EXPECT_EQ(eng::Prefs::GetString("PreviousScene", ""), "GameScene");
        // The count rises within the click itself, so it can be read before the scene changes, and
        // it keeps pace with the trips: 1, 2, 3.
        EXPECT_EQ(ads->Stats().interstitialShows, trip) << "no first-trip exemption here";
        ASSERT_TRUE(RunUntilScene("Games", 200));
        BackHome();
    }
    Configure([](auto& cfg) { cfg.interstitial.fill = false; });
    // Turning fill off concerns new requests; an interstitial that is already loaded has to be
    // dropped too, or the button would still find one ready.
    MobileAdsManager::Instance->DestroyInterstitial();
    UIOutDoor::instance->SmallGames();
    engine->Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Games");
    EXPECT_EQ(PlayerPrefsKey::changeGameNumber, 0) << "unpaced: nothing is counted";
}

TEST_F(RoomPanelsTest, ThePacedEditionShowsTheFirstTripsAdThenAfterThreeAndSixMore) {
    ASSERT_TRUE(BuildSettings::Select("unicorn"));
    ReadyAds();
    OpenYard();
    std::vector<int> adAt;
    // Trip 1 shows an ad, 2 and 3 pass without, 4 shows one, 5 to 9 pass, 10 shows one. The
    // eleventh trip checks that the one right after an ad is free again.
    for (int trip = 1; trip <= 11; ++trip) {
        const int shows = ads->Stats().interstitialShows;
        UIOutDoor::instance->SmallGames();
        if (ads->Stats().interstitialShows > shows) adAt.push_back(trip);
        ASSERT_TRUE(RunUntilScene("Games", 200)) << trip;
        BackHome();
    }
    EXPECT_EQ(adAt, (std::vector<int>{1, 4, 10}));
}

TEST_F(RoomPanelsTest, ExitLeavesWithoutBannersAndTheDialogStopsTime) {
    ReadyAds();
    UIOutDoor* yard = OpenYard();
    yard->ShowExitPanel();
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    yard->HideExitPanel();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine->quitRequested());
    yard->ShowExitPanel();
    yard->Exit();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_FALSE(MobileAdsManager::Instance->IsInterstitialReady());
}

TEST_F(RoomPanelsTest, EachBackKeyPressClosesTheFirstOpenPanelAndWithNoneOpenAsksToLeave) {
    UIOutDoor* yard = OpenYard();
    UIHUD* hud = UIHUD::instance.get();
    UIFurnitureInfo* deco = UIFurnitureInfo::instance.get();
    ASSERT_NE(deco, nullptr);
    auto* shop = eng::FindObjectOfType<UIFoodShop>();
    ASSERT_NE(shop, nullptr);
    // The order of the table is the order in which the back key has to close the panels. The name
    // serves the failure messages, and isOpen evens out that some panels are asked through Shown
    // and others through IsOpen.
    struct Step {
        const char* panel;
        std::function<void()> open;
        std::function<bool()> isOpen;
    };
    const std::vector<Step> steps = {
        {"rate", [&] { yard->ShowRatePanel(); }, [&] { return Shown(yard->RatePanel); }},
        {"exit", [&] { yard->ShowExitPanel(); }, [&] { return Shown(yard->ExitPanel); }},
        {"naming", [&] { UIPanelLoadName::Show(); }, [&] { return Shown(hud->LoadName); }},
        {"coin ad", [&] { hud->ShowAdsPanel(); }, [&] { return Shown(hud->AdsPanel); }},
        {"reward", [&] { UIUpgrade::Show(false, 3); }, [&] { return Shown(hud->UpGrade); }},
        {"level", [&] { hud->ButtonLevelShow(); }, [&] { return Shown(hud->panellevel); }},
        {"food shop", [&] { shop->_Show(); }, [&] { return shop->IsOpen(); }},
        {"decoration", [&] { hud->ButtonDecoration(); }, [&] { return deco->IsOpen(); }},
        {"more apps", [&] { hud->MoreAppPanel2->SetActive(true); }, [&] { return Shown(hud->MoreAppPanel2); }},
    };
    // Opened in reverse, so every press closes exactly the one on top of the order.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        it->open();
        engine->Step();
        ASSERT_TRUE(it->isOpen()) << it->panel;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The rate panel was opened last and stops time, so the first press also has to work at a
        // time scale of 0.
        BackKey();
        EXPECT_FALSE(steps[i].isOpen()) << steps[i].panel;
        // After the first press eight panels must still be open, after the second seven, and so
        // on, so a press that closes two at once fails.
        for (std::size_t j = i + 1; j < steps.size(); ++j) EXPECT_TRUE(steps[j].isOpen()) << steps[j].panel << " after " << steps[i].panel;
    }
    EXPECT_TRUE(hud->_game_obj->activeSelf()) << "the decoration panel's back brings the HUD back";
    // With nothing left to close, the press opens the exit dialog. That dialog is itself in the
    // closing order, so the next press shuts it and time runs on.
    BackKey();
    EXPECT_TRUE(Shown(yard->ExitPanel));
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    BackKey();
    EXPECT_FALSE(Shown(yard->ExitPanel));
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(RoomPanelsTest, TheBackKeyClosesTheDownloadPanelBeforeTheMoreAppsPageAndWorksInEveryRoom) {
    OpenYard();
    UIHUD* hud = UIHUD::instance.get();
    hud->OpenKitchenScene();
    engine->Step();
    hud->MoreAppPanel2->SetActive(true);
    hud->DownLoadPanel->SetActive(true);
    BackKey();
    EXPECT_FALSE(Shown(hud->DownLoadPanel));
    EXPECT_TRUE(Shown(hud->MoreAppPanel2));
    BackKey();
    EXPECT_FALSE(Shown(hud->MoreAppPanel2));
    BackKey();
    EXPECT_TRUE(Shown(UIOutDoor::instance->ExitPanel)) << "the yard panel answers in the kitchen too";
}

TEST_F(RoomPanelsTest, TheBackKeyLeavesTheDressRoomForTheRoomItCameFrom) {
    OpenYard();
    UIHUD* hud = UIHUD::instance.get();
    hud->OpenBedRoomScene();
    engine->Step();
    hud->ButtonDress();
    engine->Step();
    ASSERT_EQ(RoomsOn(*hud), Only("CameraDressRoom"));
    ASSERT_TRUE(UIFurnitureInfo::instance->IsOpen());
    BackKey();
    EXPECT_EQ(RoomsOn(*hud), Only(hud->UseSecondBedroomCamera ? "CameraBedRoom2" : "CameraBedRoom1"));
    EXPECT_FALSE(UIFurnitureInfo::instance->IsOpen());
}

TEST_F(RoomPanelsTest, TheLivingRoomsTricksGoStraightToItsPetAndItsRateButtonsToTheYards) {
    OpenYard();
    UIHUD* hud = UIHUD::instance.get();
    hud->OpenLivingRoomScene();
    RunPumped(2.0);
    UILivingRoom* living = UILivingRoom::instance.get();
    ASSERT_NE(living, nullptr);
    ASSERT_TRUE(living->playerSet);
    int livingActions = 0;
    living->playerSet->MoveCall.Add([&](eng::Object*, int code) {
        if (code == -1) ++livingActions;
    });
    EXPECT_TRUE(Shown(living->CommonPanel->gameObject()));
    EXPECT_FALSE(Shown(UIOutDoor::instance->CommonPanel()));
    PlayerPrefsKey::MoreCloseTime = eng::Time::realtimeSinceStartup();  // the yard's tricks would ignore this press
    living->ClickPlayerAni("4");
    EXPECT_EQ(livingActions, 1);
    EXPECT_EQ(actions, 0);
    PlayerPrefsKey::MoreCloseTime = -10;
    living->ShowRatePanel();
    EXPECT_TRUE(Shown(UIOutDoor::instance->RatePanel));
    living->CloseRatePanel();
    EXPECT_FALSE(Shown(UIOutDoor::instance->RatePanel));
}

TEST_F(RoomPanelsTest, TheMapZoomsIntoTheChosenRoomIgnoringTapsAndZoomsOutWhenReopened) {
    OpenYard();
    UIHUD* hud = UIHUD::instance.get();
    hud->OpenSelectScene();
    engine->Step();
    UISelect* map = hud->select_panel->GetComponentInChildren<UISelect>();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->IsMove);
    map->SelectScene("Kitchen");
    EXPECT_TRUE(map->IsMove);
    EXPECT_EQ(map->MovePos, map->transform()->Find("Kitchen")->localPosition());
    // The zoom is still running at 1.5 s and has to be over by 1.5 + 1.6 = 3.1 s. Until it ends
    // the map stays the room in view, and the kitchen takes over afterwards.
    engine->RunSeconds(1.5);
    map->SelectScene("Bed");  // ignored: the zoom runs
    EXPECT_EQ(map->CurrentRoomName, "Kitchen");
    EXPECT_GT(map->transform()->localScale().x, 1.0f);
    EXPECT_EQ(RoomsOn(*hud), Only("CameraSelectRoom"));
    engine->RunSeconds(1.6);
    EXPECT_FALSE(map->IsMove);
    EXPECT_EQ(RoomsOn(*hud), Only("CameraKitchen"));
    EXPECT_NEAR(map->transform()->localScale().x, 1.6f, 1e-4f);

    // The zoom left the map at scale 1.6, so reopening starts a move back to 1 that is over within
    // 2.1 s. Taps are ignored during it, as they are on the way in.
    hud->OpenSelectScene();
    engine->Step();
    EXPECT_TRUE(map->IsMove) << "left zoomed in: it zooms out first";
    map->SelectScene("Out");
    EXPECT_EQ(map->CurrentRoomName, "Kitchen");
    engine->RunSeconds(2.1);
    EXPECT_FALSE(map->IsMove);
    EXPECT_NEAR(map->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(map->transform()->localPosition(), glm::vec3(0.0f));
    {
        eng::LogCapture log;
        // An unknown name must not set IsMove, or the next tap would be ignored; the trip to Out
        // below shows that the map still answers.
        map->SelectScene("Attic");
        EXPECT_TRUE(log.Contains("UISelect: no room marker \"Attic\""));
        EXPECT_FALSE(map->IsMove);
    }
    map->SelectScene("Out");
    engine->RunSeconds(3.1);
    EXPECT_EQ(RoomsOn(*hud), Only("CameraOutDoor"));
}

TEST_F(RoomPanelsTest, TheShakeButtonsShakeTheirRoomsCameraAndReopeningTheRoomStillsIt) {
    OpenYard();
    eng::CameraShaker* rig = eng::CameraShaker::GetInstance("CameraOut");
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(eng::CameraShaker::GetInstance("CameraLiving"), nullptr);
    ShakeCamera* shake = UIOutDoor::instance->CommonPanel()->GetComponentInChildren<ShakeCamera>(true);
    ASSERT_NE(shake, nullptr);
    const glm::vec3 rest = rig->RestPosition;
    shake->Shake();
    ASSERT_TRUE(shake->c);
    EXPECT_EQ(shake->c->PositionInfluence, glm::vec3(0.25f));
    EXPECT_TRUE(shake->c->DeleteOnInactive);
    engine->RunSeconds(0.3);
    EXPECT_GT(glm::length(rig->transform()->localPosition() - rest), 1e-3f);
    // Leaving the yard and coming back has to drop the shake and put the camera exactly at rest,
    // hence the comparison without a tolerance; an offset left behind would shift the view.
    UIHUD::instance->OpenKitchenScene();
    engine->Step();
    UIHUD::instance->OpenOutDoorScene();
    engine->Step();
    EXPECT_EQ(rig->transform()->localPosition(), rest);
    EXPECT_TRUE(rig->Shakes().empty());
    EXPECT_FALSE(shake->c);
}

TEST_F(RoomPanelsTest, TheActionButtonsArePinnedToTheirHeights) {
    OpenYard();
    eng::GameObject* common = UIOutDoor::instance->CommonPanel();
    ASSERT_NE(common->GetComponent<TestButtonPos>(), nullptr);
    eng::Transform* four = common->transform()->Find("ButtonAction4");
    eng::Transform* games = common->transform()->Find("ButtonSmallGames");
    const glm::vec3 gamesAt = games->localPosition();
    // All three coordinates are changed, yet after one frame only the height is put back: (11,
    // 300, 2) becomes (11, 20, 2).
    four->SetLocalPosition({11, 300, 2});
    games->SetLocalPosition(gamesAt + glm::vec3(0, 50, 0));
    engine->Step();
    EXPECT_EQ(four->localPosition(), glm::vec3(11, 20, 2));
    EXPECT_EQ(games->localPosition(), gamesAt + glm::vec3(0, 50, 0)) << "other children are left alone";
    float y = 0;
    EXPECT_TRUE(TestButtonPos::PinnedHeight("ButtonRate", y));
    EXPECT_EQ(y, -140.0f);
    EXPECT_FALSE(TestButtonPos::PinnedHeight("ButtonAction6", y));
}

}  // namespace
