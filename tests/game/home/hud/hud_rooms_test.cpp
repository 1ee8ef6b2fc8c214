// Room switching of the home HUD: the room-change ad pacing, the wait for
// the ad, the first room of a visit, and what each room shows.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "scenes/home_hud.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

// Presses the home HUD's room buttons, then checks which room object is visible, what the pacing
// counters hold and how many ads were shown. A press takes one of two paths: with no ad the room
// switches inside the call, and with an ad it switches after the ad has ended. Two counters carry
// the pacing from press to press: changeRoomNumber counts the changes since the last ad, and
// changeRoomShowAdsNumber counts the ads. Table tests run TearDown and then SetUp for each case,
// because the fixture is already up when a test body starts.
class HudRoomsTest : public HomeTest {
protected:
    // Changes rooms `count` times, between the living room and the kitchen,
    // letting each ad end; returns the change numbers that showed an ad.
    std::vector<int> AdChanges(UIHUD* hud, int count) {
        std::vector<int> withAd;
        // Odd changes go to the kitchen and even ones to the living room, so no call asks for the
        // room already open, which would count nothing. The home must start in neither room's
        // place: from the yard, change 1 is a real change.
        for (int change = 1; change <= count; ++change) {
            const int before = ads->Stats().interstitialShows;
            const bool kitchen = change % 2 == 1;
            if (kitchen)
                hud->OpenKitchenScene();
            else
                hud->OpenLivingRoomScene();
            Settle(3);
            // The show count is compared with its value before the press, so the list records at
            // which change an ad came, not just how many came.
            if (ads->Stats().interstitialShows > before) withAd.push_back(change);
            EXPECT_EQ(RoomsOn(*hud), Only(kitchen ? "CameraKitchen" : "CameraLivingRoom")) << "change " << change;
        }
        return withAd;
    }
};

// The expected lists encode growing gaps. In the plain case ads at 1, 4, 10 and 20 are 1, 3, 6 and
// 10 changes apart. The bird edition's 1, 7, 17 and 32 are 1, 6, 10 and 15 apart, so it skips the
// gap of 3. One ad counted beforehand starts the plain sequence at its second gap: 3, 9 and 19 are
// 3, 6 and 10 apart.
TEST_F(HudRoomsTest, RoomChangeAdsComeAtTheChangesThePacingAllows) {
    struct Case {
        const char* what;
        const char* edition;
        int adsBefore;  // the loading screen's interstitial counts as one
        int changes;
        std::vector<int> withAd;
    };
    const Case cases[] = {
        {"plain", "puppy", 0, 20, {1, 4, 10, 20}},
        {"the extra step", "bird", 0, 32, {1, 7, 17, 32}},
        {"after the loading screen's ad", "puppy", 1, 19, {3, 9, 19}},
    };
    for (const Case& c : cases) {
        // Without this pair the counters and the edition of one case would leak into the next. The
        // last case is left set up for the framework's own TearDown.
        TearDown();
        SetUp();
        ASSERT_TRUE(BuildSettings::Select(c.edition));
        ReadyAds();
        PlayerPrefsKey::changeRoomShowAdsNumber = c.adsBefore;
        UIHUD* hud = OpenHome();
        EXPECT_EQ(AdChanges(hud, c.changes), c.withAd) << c.what;
        // Every ad shown adds one to the counter that selects the next gap. The third case starts
        // at 1, shows three ads and must end at 4.
        EXPECT_EQ(PlayerPrefsKey::changeRoomShowAdsNumber, c.adsBefore + static_cast<int>(c.withAd.size()))
            << c.what;
        EXPECT_EQ(PlayerPrefsKey::changeRoomNumber, 0) << c.what << ": the last change showed an ad";
    }
}

// The pending switch is followed stage by stage: the press, five idle frames, the end of the ad,
// and the frame that delivers the close event.
TEST_F(HudRoomsTest, TheRoomSwitchesOnTheFrameAfterTheInterstitialCloses) {
    struct Case {
        const char* what;
        eng::InterstitialShowOutcome outcome;
    };
    const Case cases[] = {
        {"closed by the player", eng::InterstitialShowOutcome::Closed},
        // A failed show raises the close event too: the switch does not wait for ever.
        {"failed to show", eng::InterstitialShowOutcome::FailedToShow},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Configure([&](auto& cfg) {
            // The ad runs on the clock that Pump moves, so the engine steps further down cannot
            // end it by themselves.
            cfg.adSeconds = 5;
            cfg.interstitialShow = c.outcome;
        });
        ReadyAds();
        UIHUD* hud = OpenHome();
        hud->OpenKitchenScene();
        EXPECT_EQ(ads->Stats().interstitialShows, 1) << c.what;
        // The HUD's own CurrentRoom changes with the press, while the saved CurrentRoomNumber
        // keeps the old room until the switch. Code that reads them during an ad sees two
        // different rooms.
        EXPECT_EQ(hud->CurrentRoom, Room::Kitchenroom) << c.what;
        for (int i = 0; i < 5; ++i) engine->Step();
        EXPECT_EQ(RoomsOn(*hud), Only("CameraOutDoor")) << c.what << ": the old room stays while the ad shows";
        EXPECT_EQ(PlayerPrefsKey::CurrentRoomNumber, 0) << c.what;

        ads->Pump(5);  // the ad ends (or fails at once)
        EXPECT_EQ(RoomsOn(*hud), Only("CameraOutDoor")) << c.what << ": the event comes with the next frame";
        engine->Step();
        EXPECT_EQ(RoomsOn(*hud), Only("CameraKitchen")) << c.what;
        EXPECT_EQ(PlayerPrefsKey::CurrentRoomNumber, 2) << c.what;
        // A handler left behind would run again when a later ad closes, and would repeat a switch
        // that is long over.
        EXPECT_EQ(MobileAdsManager::Instance->InterstitialClosed.Count(), 0) << c.what << ": unsubscribed";
    }
}

TEST_F(HudRoomsTest, TheFirstRoomOfAVisitOpensWithoutAnAdAndThePromotionOpensOncePerRun) {
    ReadyAds();
    // Without a ready interstitial the zero shows below would prove nothing about the first room's
    // exemption.
    ASSERT_TRUE(MobileAdsManager::Instance->IsInterstitialReady());
    UIHUD* hud = OpenHome();
    EXPECT_EQ(RoomsOn(*hud), Only("CameraOutDoor"));
    EXPECT_EQ(PlayerPrefsKey::CurrentRoomNumber, 0);
    EXPECT_EQ(ads->Stats().interstitialShows, 0);
    EXPECT_EQ(PlayerPrefsKey::changeRoomNumber, 0);
    EXPECT_EQ(promo.shows, 0);
    EXPECT_EQ(hud->labelDeco->text, "OutDoor");

    // Without any ad the first change of the run opens the promotion window, later ones do not.
    TearDown();
    SetUp();
    hud = OpenHome();
    hud->OpenKitchenScene();
    EXPECT_EQ(promo.shows, 1);
    EXPECT_EQ(promo.lastHours, 12);
    EXPECT_EQ(RoomsOn(*hud), Only("CameraKitchen"));
    hud->OpenLivingRoomScene();
    EXPECT_EQ(promo.shows, 1);
    // With no ad to reset it, the counter keeps both changes.
    EXPECT_EQ(PlayerPrefsKey::changeRoomNumber, 2);
}

// The home opens in the yard, so pressing the yard's button is a press on the current room. It
// leaves both the ads and the change counter alone, and shows the percentage label on all five
// room buttons instead.
TEST_F(HudRoomsTest, PressingTheCurrentRoomCountsNothingAndFlashesEveryPercentage) {
    ReadyAds();
    UIHUD* hud = OpenHome();
    hud->OpenOutDoorScene();
    EXPECT_EQ(PlayerPrefsKey::changeRoomNumber, 0);
    EXPECT_EQ(ads->Stats().interstitialShows, 0);
    EXPECT_EQ(RoomsOn(*hud), Only("CameraOutDoor"));

    const std::pair<eng::Transform*, const char*> bars[] = {
        {hud->button_outdoor.get(), "65%"},  {hud->button_indoor.get(), "55%"},
        {hud->button_bathroom.get(), "30%"}, {hud->button_bedroom.get(), "55%"},
        {hud->button_kitchenroom.get(), "30%"},
    };
    // At 0.3 s the labels are still within their half second of full display. The run after the
    // loop brings the total to 1.3 s, past the fade.
    engine->RunSeconds(0.3f);
    for (auto [button, text] : bars) {
        auto* label = button->Find("CurrentValue")->gameObject();
        EXPECT_TRUE(label->activeSelf()) << button->gameObject()->name;
        EXPECT_EQ(label->GetComponent<eng::UILabel>()->text, text) << button->gameObject()->name;
    }
    engine->RunSeconds(1.0f);  // 0.5 s shown, then the fade
    for (auto [button, text] : bars)
        EXPECT_FALSE(button->Find("CurrentValue")->gameObject()->activeSelf()) << button->gameObject()->name;
}

TEST_F(HudRoomsTest, OnlyTheSkippableVideoIsShownTenSecondsApartAndOnlyTheChangeIsCountedInBetween) {
    // With no interstitial fill, the video is the one source left, so the time gap between videos
    // can be seen apart from the change pacing.
    Configure([](auto& cfg) {
        cfg.interstitial.fill = false;
        cfg.videoReady = true;
    });
    ReadyAds();
    UIHUD* hud = OpenHome();

    // Under 10 s of game time since the last video (none yet: since the start).
    hud->OpenKitchenScene();
    EXPECT_EQ(RoomsOn(*hud), Only("CameraKitchen")) << "switched at once";
    EXPECT_EQ(ads->Stats().videoShows, 0);
    // The change is counted although its ad was held back, and the ad counter stays. The pacing
    // therefore loses nothing while the time gap blocks.
    EXPECT_EQ(PlayerPrefsKey::changeRoomNumber, 1);
    EXPECT_EQ(PlayerPrefsKey::changeRoomShowAdsNumber, 0);

    engine->RunSeconds(10);
    // This is the second change since the start, already past the first gap of 1. An ad that was
    // held back comes at a later change, so the pacing must compare with "at least" and not with
    // "equal".
    hud->OpenLivingRoomScene();
    EXPECT_EQ(ads->Stats().videoShows, 1);
    EXPECT_EQ(PlayerPrefsKey::changeRoomShowAdsNumber, 1);
    EXPECT_EQ(PlayerPrefsKey::changeRoomNumber, 0);
    EXPECT_EQ(RoomsOn(*hud), Only("CameraKitchen")) << "waits for the video";
    // For the video the room switches within this call; no engine step is needed, unlike after an
    // interstitial.
    ads->Pump();
    EXPECT_EQ(RoomsOn(*hud), Only("CameraLivingRoom"));
    // The next 10 s are measured from this stamp, which is in game time, so time in which the
    // engine does not step does not shorten the wait.
    EXPECT_FLOAT_EQ(PlayerPrefsKey::PreviousTime, eng::Time::time());

    // Three changes later the pacing allows the next ad, but the video gap does not.
    hud->OpenKitchenScene();
    hud->OpenLivingRoomScene();
    hud->OpenKitchenScene();
    EXPECT_EQ(ads->Stats().videoShows, 1);
    // The count has reached the gap of 3 that follows one ad and is kept, not reset. That is why
    // the very next change after the 10 s shows the second video.
    EXPECT_EQ(PlayerPrefsKey::changeRoomNumber, 3);
    EXPECT_EQ(PlayerPrefsKey::changeRoomShowAdsNumber, 1);
    EXPECT_EQ(RoomsOn(*hud), Only("CameraKitchen"));

    engine->RunSeconds(10);
    hud->OpenLivingRoomScene();
    EXPECT_EQ(ads->Stats().videoShows, 2);
    ads->Pump();
    EXPECT_EQ(RoomsOn(*hud), Only("CameraLivingRoom"));
}

// No ads are readied, so each room opens inside the call and can be checked on the next line. The
// rows run in order on one HUD, and some depend on the row before: the map keeps the yard's label,
// and the bathroom remembers the bedroom.
TEST_F(HudRoomsTest, EachRoomShowsItsCameraPanelsLabelAndMoreAppsButton) {
    UIHUD* hud = OpenHome();
    ASSERT_TRUE(hud->UseSecondBedroomCamera) << "the puppy edition";
    struct Case {
        // A pointer to a member function lets one loop press a different button for each row.
        void (UIHUD::*open)();
        const char* camera;
        const char* label;
        bool moreApps;
    };
    const Case cases[] = {
        {&UIHUD::OpenLivingRoomScene, "CameraLivingRoom", "LivingRoom", true},
        {&UIHUD::OpenKitchenScene, "CameraKitchen", "Kitchen", true},
        {&UIHUD::OpenBedRoomScene, "CameraBedRoom2", "BedRoom", true},
        {&UIHUD::OpenBathScene, "CameraBathRoom", "BathRoom", true},
        {&UIHUD::OpenOutDoorScene, "CameraOutDoor", "OutDoor", false},
        {&UIHUD::OpenSelectScene, "CameraSelectRoom", "OutDoor", false},  // the map keeps the label
        {&UIHUD::OpenKitchenScene, "CameraKitchen", "Kitchen", true},     // and is left behind
    };
    for (const Case& c : cases) {
        more.calls.clear();
        (hud->*c.open)();
        EXPECT_EQ(RoomsOn(*hud), Only(c.camera));
        EXPECT_EQ(hud->labelDeco->text, c.label) << c.camera;
        // Comparing the whole list checks the number of calls as well: each opening tells the
        // more-apps button once, with no brief flip to the other state.
        EXPECT_EQ(more.calls, std::vector<bool>{c.moreApps}) << c.camera;
        const std::string cam = c.camera;
        EXPECT_EQ(Shown(hud->_panelfoodcount), cam == "CameraKitchen") << c.camera;
        EXPECT_EQ(Shown(hud->_buttonsleep), cam == "CameraBedRoom2") << c.camera;
        EXPECT_EQ(Shown(hud->select_panel), cam == "CameraSelectRoom") << c.camera;
        EXPECT_TRUE(Shown(hud->_game_obj)) << c.camera;
    }
    // The yard, the map and the kitchen were opened after the bathroom, yet the value is still the
    // bedroom. Opening those rooms does not overwrite it.
    EXPECT_EQ(PlayerPrefsKey::BeforeRoom, Room::BedRoom) << "the room the bathroom was opened from";

    // The dress room hands the screen to the decoration panel: the HUD hides, and
    // showing it again there leaves the more-apps button hidden.
    more.calls.clear();
    hud->OpenDressScene();
    EXPECT_EQ(RoomsOn(*hud), Only("CameraDressRoom"));
    EXPECT_FALSE(Shown(hud->_game_obj));
    EXPECT_EQ(hud->labelDeco->text, "Kitchen") << "the hidden label is not written";
    EXPECT_EQ(PlayerPrefsKey::BeforeRoom, Room::Kitchenroom);
    EXPECT_EQ(PlayerPrefsKey::CurrentRoomNumber, 4);
    EXPECT_EQ(more.calls, (std::vector<bool>{false, false}));
    UIHUD::Show();
    EXPECT_TRUE(Shown(hud->_game_obj));
    // The count is still 2, so Show made no further call to the more-apps button while the dress
    // room was open.
    EXPECT_EQ(more.calls.size(), 2u);
}

// The scene is loaded directly and no time is run before the presses, so the start-up block is
// still on, as the assert on IsMouseOverUGUI confirms.
TEST_F(HudRoomsTest, InTheFirstHalfSecondOnlyTheDressRoomAndTheBathroomOpen) {
    LoadScene("GameScene");
    UIHUD* hud = UIHUD::instance.get();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(PlayerPrefsKey::IsMouseOverUGUI());
    hud->OpenKitchenScene();
    hud->OpenSelectScene();
    EXPECT_EQ(RoomsOn(*hud), Only("CameraOutDoor"));
    hud->OpenBathScene();
    EXPECT_EQ(RoomsOn(*hud), Only("CameraBathRoom"));
    // The refused kitchen press left no trace: the bathroom remembers the yard, the room that was
    // really open.
    EXPECT_EQ(PlayerPrefsKey::BeforeRoom, Room::OutDoor);
}

// A home in select mode: the needs model, the HUD and bare room objects.
void BuildSelectModeHome() {
    auto* needs = eng::GameObject::Create("PlayerState")->AddComponent<PlayerStateManager>();
    UIHUD* hud = BuildHomeHud(true);
    hud->playerstatemanager = needs;
    // Rooms start inactive, so a visible one can only have been switched on by the HUD.
    auto room = [](const char* name) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetActive(false);
        return go;
    };
    hud->outdoor_camera = room("CameraOutDoor");
    hud->kitchen_camera = room("CameraKitchen");
    hud->select_camera = room("CameraSelectRoom");
}
PG_SCENE("HomeTest_SelectMode", BuildSelectModeHome);

TEST_F(HudRoomsTest, SelectModeOpensTheMapFirstAndShowsOnlyTheCurrentRoomsButton) {
    LoadScene("HomeTest_SelectMode");
    UIHUD* hud = UIHUD::instance.get();
    ASSERT_NE(hud, nullptr);
    // No room has been entered yet; -1 keeps this state apart from the yard, whose number is 0.
    EXPECT_EQ(PlayerPrefsKey::CurrentRoomNumber, -1);
    EXPECT_EQ(RoomsOn(*hud), Only("CameraSelectRoom"));
    EXPECT_TRUE(Shown(hud->select_panel));
    for (auto* b : {&hud->button_outdoor, &hud->button_indoor, &hud->button_kitchenroom, &hud->button_bedroom,
                    &hud->button_bathroom})
        EXPECT_FALSE((*b)->gameObject()->activeSelf());

    // Runs past the half second in which the HUD refuses the kitchen button.
    engine->RunSeconds(0.6f);
    hud->OpenKitchenScene();
    EXPECT_EQ(RoomsOn(*hud), Only("CameraKitchen"));
    EXPECT_FALSE(Shown(hud->select_panel));
    EXPECT_TRUE(hud->button_kitchenroom->gameObject()->activeSelf());
    EXPECT_FALSE(hud->button_outdoor->gameObject()->activeSelf());
}

}  // namespace
