/*
 * Runs the cross promotion from download to closed window against a loopback server. A test serves
 * a descriptor and icons, builds a controller, settles it until no request is under way, then
 * checks the window, the downloaded files, the saved keys and the static flags. Some tests need
 * more than one run of the game: NextRun ends the engine and starts another, carrying the saved
 * keys over by hand, while the data folder and the server stay as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/hud/hud_links.h"
#include "game/services/promo/cross_promo_controller.h"
#include "tests/game/services/promo/promo_fixture.h"

namespace {

using C = CrossPromoController;

class CrossPromoTest : public PromoTest {
protected:
    // Entry i has the same number in its name, package and icon, so a test can tell from any one
    // of them which entry was picked.
    void ServeList(int version, int count) {
        std::vector<std::string> entries;
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(i);
            entries.push_back(Entry("App " + n, "com.maker.app" + n, "promo" + n + ".jpg"));
            ServeIcon("promo" + n + ".jpg");
        }
        server->Serve("/adsFull.json", {200, Descriptor(version, entries)});
    }
    // Built as a scene builds it: every setting before the first hook.
    C* Controller() {
        C* made = nullptr;
        eng::BuildBatch([&] { made = MakeController(); });
        return made;
    }
    C* MakeController() {
        eng::GameObject* go = eng::GameObject::Create("CrossPromo");
        auto* c = go->AddComponent<C>();
        c->DescriptorUrl = server->Url("/adsFull.json");
        c->imageBaseUrl = server->Url("/img/");
        c->downloadTimeoutSeconds = 2;
        c->LogOn = false;
        eng::GameObject* window = eng::GameObject::Create("PromoWindow");
        c->PromoWindow = window;
        c->PromoImage = eng::GameObject::Create("PromoImage", window->transform())->AddComponent<eng::Image>();
        c->PlayBtn = eng::GameObject::Create("Play", window->transform())->AddComponent<eng::Button>();
        c->OkBtn = eng::GameObject::Create("Ok", window->transform())->AddComponent<eng::Button>();
        window->SetActive(false);
        return c;
    }
    void Settle(C* c) {
        // The frame comes first because a controller that has not started yet may have no request
        // under way, and the wait would end at once. A failed ASSERT_TRUE leaves only this helper,
        // and the calling test goes on.
        engine->Step();
        ASSERT_TRUE(RunUntil([&] { return !c->busy(); }));
    }
    // One run: a controller made, settled, the window shown if it may, the engine ended.
    bool RunOnce() {
        C* c = Controller();
        Settle(c);
        bool shown = false;
        if (c->CanShowAds(12) && PlayerPrefsKey::IsFirstMore) {
            c->ShowPromoWindow();
            shown = c->PromoWindow->activeSelf();
        }
        return shown;
    }
    void NextRun() {
        // The store is the engine's memory store: keep its keys over the new engine.
        const int first = eng::Prefs::GetInt(C::kFirstShowKey), index = eng::Prefs::GetInt(C::kIndexKey),
                  day = eng::Prefs::GetInt(C::kUpdateKey, -7);
        const std::string last = eng::Prefs::GetString(C::kLastShowedKey, "0");
        // The old engine has to be gone before the next is made; assigning the new one directly
        // would build it while the old one still lives.
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        folder->Use();
        eng::WallClock::SetFixed(today);
        eng::Prefs::SetInt(C::kFirstShowKey, first);
        eng::Prefs::SetInt(C::kIndexKey, index);
        // -7 stands for a key that was never written: the next run must find it missing too, not
        // holding a day.
        if (day != -7) eng::Prefs::SetInt(C::kUpdateKey, day);
        eng::Prefs::SetString(C::kLastShowedKey, last);
    }
};

TEST_F(CrossPromoTest, FirstStartDownloadsThenTheWindowShowsItsAppAndOpensItsStorePage) {
    ServeList(1, 2);
    C* c = Controller();
    Settle(c);
    EXPECT_TRUE(C::AdLoaded);
    EXPECT_TRUE(folder->Exists("adsFull.json"));
    EXPECT_TRUE(folder->Exists("adsFullPictures/promo0.jpg")) << "the picture's own name, no extension added";
    EXPECT_EQ(eng::Prefs::GetInt(C::kUpdateKey), kToday);
    ASSERT_TRUE(c->CanShowAds(12));

    c->ShowPromoWindow();
    EXPECT_TRUE(c->PromoWindow->activeSelf());
    ASSERT_TRUE(c->PromoImage->sprite);
    EXPECT_EQ(c->PromoImage->sprite->texture->width(), 8);
    EXPECT_FALSE(PlayerPrefsKey::IsFirstMore);
    EXPECT_FALSE(C::AdLoaded);
    EXPECT_EQ(eng::Prefs::GetInt(C::kFirstShowKey), 1);
    EXPECT_EQ(eng::Prefs::GetInt(C::kIndexKey), 1);
    EXPECT_EQ(eng::Prefs::GetString(C::kLastShowedKey), std::to_string(C::NowTicks()));
    // The saved index already points to the second app here, yet both buttons must open the page
    // of the app on show, app0.
    c->PlayBtn->onClick.Invoke();
    c->OkBtn->onClick.Invoke();
    EXPECT_EQ(eng::UrlOpener::Opened(),
              (std::vector<std::string>{"market://details?id=com.maker.app0", "market://details?id=com.maker.app0"}));

    int closed = 0;
    c->ClosePanelCall.Add([&] { ++closed; });
    c->HidePromoWindow();
    EXPECT_FALSE(c->PromoWindow->activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(PlayerPrefsKey::IsMouseOverUGUI());
    // A second try in the same run opens nothing: the picture is spent.
    c->ShowPromoWindow();
    EXPECT_FALSE(c->PromoWindow->activeSelf());
}

// Showings are 24 hours apart, more than the twelve required, so each of the five runs shows a
// window. The index goes 0, 1, 2 and wraps to 0 after the third app.
TEST_F(CrossPromoTest, TheWindowWaitsTwelveHoursAndPromotesTheAppsInTurn) {
    ServeList(1, 3);
    std::vector<int> shownIndex;
    for (int run = 0; run < 5; ++run) {
        if (run > 0) NextRun();
        const int before = eng::Prefs::GetInt(C::kIndexKey);
        if (RunOnce()) shownIndex.push_back(before);
        today.day += 1;
        eng::WallClock::SetFixed(today);
    }
    EXPECT_EQ(shownIndex, (std::vector<int>{0, 1, 2, 0, 1}));

    // The five showings fell on 1 to 5 March at 12:00 and the loop left today on the 6th, so day -
    // 1 at 23:00 is the 5th, 11 hours after the last.
    NextRun();
    // 11 hours after the last showing.
    eng::WallClock::SetFixed({today.year, today.month, today.day - 1, 23, 0, 0});
    C* c = Controller();
    EXPECT_FALSE(c->CanShowAds(12));
    EXPECT_FALSE(C::AdLoaded) << "no download before the show time";
}

TEST_F(CrossPromoTest, AClockSetBackOrACorruptStampNeverBlocksOrCrashes) {
    struct Case {
        const char* stored;
        bool can;
    };
    for (const Case& c : {Case{"999999999999999999", false}, Case{"garbage", true}, Case{"", true}, Case{"-5", true}}) {
        eng::Prefs::SetInt(C::kFirstShowKey, 1);
        eng::Prefs::SetString(C::kLastShowedKey, c.stored);
        C* ctl = Controller();
        EXPECT_EQ(ctl->CanShowAds(12), c.can) << c.stored;
        eng::Destroy(ctl->gameObject());
        engine->Step();
    }
}

TEST_F(CrossPromoTest, ANewerListDropsEveryOldPictureAndFetchesTheCurrentOneAgain) {
    ServeList(1, 2);
    Settle(Controller());
    ASSERT_TRUE(folder->Exists("adsFullPictures/promo0.jpg"));
    NextRun();
    // Must follow NextRun, which puts the clock back to 1 March. 2 March is day 62 against the
    // saved 61.
    eng::WallClock::SetFixed({2024, 3, 2, 12, 0, 0});  // the next day: the list is looked up again
    server->Serve("/adsFull.json", {200, Descriptor(2, {Entry("New", "com.maker.new", "fresh.jpg")})});
    ServeIcon("fresh.jpg");
    C* c = Controller();
    Settle(c);
    EXPECT_FALSE(folder->Exists("adsFullPictures/promo0.jpg"));
    EXPECT_FALSE(folder->Exists("adsFullPictures/promo1.jpg"));
    EXPECT_TRUE(folder->Exists("adsFullPictures/fresh.jpg"));
    EXPECT_EQ(C::_curPromoPkg, "com.maker.new");
    EXPECT_TRUE(C::AdLoaded);
}

TEST_F(CrossPromoTest, FailuresLeaveTheWindowClosed) {
    struct Case {
        const char* what;
        std::function<void(LoopbackHttpServer&)> serve;
    };
    const Case cases[] = {
        {"no server", [](LoopbackHttpServer&) {}},
        {"broken descriptor", [](LoopbackHttpServer& t) { t.Serve("/adsFull.json", {200, "{\"Version\":1.5}"}); }},
        {"empty list", [](LoopbackHttpServer& t) { t.Serve("/adsFull.json", {200, Descriptor(1, {})}); }},
        {"failing picture",
         [](LoopbackHttpServer& t) {
             t.Serve("/adsFull.json", {200, Descriptor(1, {Entry("A", "com.maker.a", "a.jpg")})});
             t.Serve("/img/a.jpg", {404, ""});
         }},
        {"traversal name",
         [](LoopbackHttpServer& t) {
             t.Serve("/adsFull.json", {200, Descriptor(1, {Entry("A", "com.maker.a", "../adsMore.json")})});
         }},
        {"slow picture",
         [](LoopbackHttpServer& t) {
             t.Serve("/adsFull.json", {200, Descriptor(1, {Entry("A", "com.maker.a", "a.jpg")})});
             t.Serve("/img/a.jpg", {200, Png(), 3.0});
         }},
    };
    for (const Case& c : cases) {
        // Gives each case its own engine, server and data folder. The framework's own SetUp came
        // before and its TearDown comes after, so the calls stay paired.
        TearDown();
        SetUp();
        c.serve(*server);
        C* ctl = Controller();
        // Half a second is well below the 3.0 seconds the slow picture takes, and it has to be set
        // before the first frame.
        ctl->downloadTimeoutSeconds = 0.5f;
        Settle(ctl);
        EXPECT_FALSE(C::AdLoaded) << c.what;
        // Called without asking CanShowAds, so the controller itself has to refuse when no picture
        // is loaded.
        ctl->ShowPromoWindow();
        EXPECT_FALSE(ctl->PromoWindow->activeSelf()) << c.what;
        EXPECT_TRUE(PlayerPrefsKey::IsFirstMore) << c.what;
        // From adsFullPictures the name ../adsMore.json would lead to this file in the data
        // folder.
        EXPECT_FALSE(folder->Exists("adsMore.json")) << c.what;
    }
}

TEST_F(CrossPromoTest, AOneEntryListAndANegativeSavedIndexStillShow) {
    server->Serve("/adsFull.json", {200, Descriptor(1, {Entry("Only", "com.maker.only", "only.jpg")})});
    ServeIcon("only.jpg");
    // -3 has to be brought into the list's range before it picks an entry. With one entry the next
    // index wraps back to 0, which is what is saved.
    eng::Prefs::SetInt(C::kIndexKey, -3);
    C* c = Controller();
    Settle(c);
    ASSERT_TRUE(C::AdLoaded);
    c->ShowPromoWindow();
    EXPECT_TRUE(c->PromoWindow->activeSelf());
    EXPECT_EQ(eng::Prefs::GetInt(C::kIndexKey), 0);
}

TEST_F(CrossPromoTest, ALaterCopyLeavesTheFirstOnesPictureReadyAndTheHudFindsTheFirst) {
    ServeList(1, 1);
    C* first = Controller();
    Settle(first);
    ASSERT_TRUE(C::AdLoaded);
    // AdLoaded is static and shared by both copies, so a second controller that reset it while
    // starting would take away the first one's picture.
    Controller();
    engine->Step();
    EXPECT_TRUE(C::AdLoaded);
    EXPECT_EQ(C::Instance.get(), first);
    EXPECT_EQ(HudLinks::Promo(), first);
}

}  // namespace
