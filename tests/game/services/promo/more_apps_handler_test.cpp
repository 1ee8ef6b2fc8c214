/*
 * Runs the page of further apps against a loopback server and checks the rows it lists, the files
 * it caches and the day it saves. Page builds the object with its list, panels and optional
 * built-in rows; a test may still change settings until Settle runs the first frame. Cached plants
 * an earlier run's descriptor, icons and day beforehand, and these decide together with the served
 * version which rows appear. Tables call TearDown and SetUp between cases, because a lookup is
 * remembered for the rest of a run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/state/player_prefs_key.h"
#include "game/services/promo/more_apps_handler.h"
#include "game/services/promo/more_apps_list.h"
#include "tests/game/services/promo/promo_fixture.h"

namespace {

eng::GameObject* BuildRow() {
    eng::GameObject* row = eng::GameObject::Create("Row");
    eng::RectTransform::Of(row)->sizeDelta = {300, 60};
    row->AddComponent<eng::Image>();
    auto* view = row->AddComponent<ItemView>();
    eng::GameObject* icon = eng::GameObject::Create("Icon", row->transform());
    view->icon = icon->AddComponent<eng::Image>();
    eng::GameObject* name = eng::GameObject::Create("Name", row->transform());
    view->appName = name->AddComponent<eng::Text>();
    view->btn = row->AddComponent<eng::Button>();
    return row;
}
// The list looks its row up by this name, so it has to equal the _itemTemplate set in Page.
PG_TEMPLATE("Test/MoreAppsRow", BuildRow);

class MoreAppsTest : public PromoTest {
protected:
    MoreAppsHandler* Page(bool builtIn = true) {
        eng::GameObject* canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        eng::GameObject* content = eng::GameObject::Create("Content", canvas->transform());
        eng::GameObject* go = eng::GameObject::Create("MoreApps");
        auto* list = go->AddComponent<MoreAppsScrollController>();
        list->_itemTemplate = "Test/MoreAppsRow";
        list->_fitter = eng::RectTransform::Of(content);
        // The built-in rows are what the page falls back on without a usable cache or download.
        // Their icons are null and the rows are still listed.
        if (builtIn) {
            auto* loader = go->AddComponent<ItemLoader>();
            loader->AndroidApps = {{nullptr, "Built-in A", "com.maker.a"}, {nullptr, "Built-in B", "com.maker.b"}};
        }
        auto* page = go->AddComponent<MoreAppsHandler>();
        page->configFileUrl = server->Url("/adsMore.json");
        page->imageBaseUrl = server->Url("/img/");
        page->downloadTimeoutSeconds = 2;
        page->_moreAppsHudBtn = eng::GameObject::Create("MoreAppsHudBtn");
        page->_moreAppsPanel = eng::GameObject::Create("MoreAppsPanel");
        page->_moreAppsPanel->SetActive(false);
        return page;
    }
    static std::vector<std::string> Rows(const MoreAppsHandler* page) {
        return page->GetComponent<MoreAppsScrollController>()->RowNames();
    }
    // Runs until the page has no request under way (after its first frame).
    void Settle(MoreAppsHandler* page) {
        engine->Step();
        ASSERT_TRUE(RunUntil([&] { return !page->busy(); }));
        engine->Step();
    }
    // A cache as a previous run left it.
    void Cached(const std::string& descriptor, const std::vector<std::string>& icons, int savedDay) {
        // Writing through the handler's own cache gives the files the names and layout the page
        // will look for. It has to happen after SetUp has switched to the new folder and before
        // the page's first frame.
        ASSERT_TRUE(MoreAppsHandler::Cache().WriteConfig(descriptor));
        const std::string png = Png();
        const auto pixels = eng::DecodeImage({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
        for (const auto& icon : icons) ASSERT_TRUE(MoreAppsHandler::Cache().SaveImage(icon, *pixels));
        eng::Prefs::SetInt(MoreAppsHandler::kUpdateKey, savedDay);
    }
    std::string IconFile(const std::string& icon) const { return folder->File("adsMoreIcons/" + icon + ".png"); }
};

TEST_F(MoreAppsTest, FirstStartWithoutNetworkShowsTheBuiltInRowsAndWritesNothing) {
    MoreAppsHandler* page = Page();
    page->configFileUrl = "http://127.0.0.1:1/adsMore.json";  // nothing listens there
    Settle(page);
    EXPECT_EQ(Rows(page), (std::vector<std::string>{"Built-in A", "Built-in B"}));
    EXPECT_FALSE(folder->Exists("adsMore.json"));
    // A lookup that failed leaves no day behind, so it does not count as today's and the next run
    // asks again.
    EXPECT_FALSE(eng::Prefs::HasKey(MoreAppsHandler::kUpdateKey));
    EXPECT_FALSE(page->_moreAppsHudBtn->activeSelf()) << "hidden until the HUD asks";
    page->ShowButton();
    EXPECT_TRUE(page->_moreAppsHudBtn->activeSelf());
    page->HideButton();
    EXPECT_FALSE(page->_moreAppsHudBtn->activeSelf());
}

TEST_F(MoreAppsTest, FirstStartDownloadsTheListAndItsIconsAndCachesThem) {
    const std::string desc = Descriptor(3, {Entry("Farm", "com.maker.farm", "farm"), Entry("Cars", "com.maker.cars", "cars.jpg")});
    server->Serve("/adsMore.json", {200, desc});
    ServeIcon("farm");
    ServeIcon("cars.jpg");
    MoreAppsHandler* page = Page();
    // Asked for before the first frame: the page hides the button when it starts, and that must
    // not undo a request already made.
    page->ShowButton();
    Settle(page);
    EXPECT_EQ(Rows(page), (std::vector<std::string>{"Farm", "Cars"}));
    EXPECT_EQ(Read(folder->File("adsMore.json")), desc);
    EXPECT_EQ(eng::Prefs::GetInt(MoreAppsHandler::kUpdateKey), kToday);
    // Icons are re-encoded as JPG whatever their name says; an extension stays and ".png" follows.
    const std::string icon = Read(IconFile("cars.jpg"));
    ASSERT_GE(icon.size(), 2u);
    // A JPEG file starts with the bytes FF D8, while ServeIcon sent a PNG, so this proves the
    // re-encoding.
    EXPECT_EQ(static_cast<unsigned char>(icon[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(icon[1]), 0xD8);
    EXPECT_TRUE(std::filesystem::exists(IconFile("farm")));
    EXPECT_TRUE(page->_moreAppsHudBtn->activeSelf());

    // A row's button opens the app's store page.
    auto* content = page->GetComponent<MoreAppsScrollController>()->_fitter.get();
    content->transform()->children()[0]->gameObject()->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_EQ(eng::UrlOpener::Opened().back(), "market://details?id=com.maker.farm");
    EXPECT_EQ(page->link, "market://details?id=com.maker.farm");
}

TEST_F(MoreAppsTest, OnlyANewerVersionReplacesTheCache) {
    const std::string cached = Descriptor(5, {Entry("Old A", "com.maker.a", "a"), Entry("Old B", "com.maker.b", "b"),
                                              Entry("Old C", "com.maker.c", "c")});
    struct Case {
        int version;
        bool replaced;
    };
    for (const Case& c : {Case{5, false}, Case{4, false}, Case{6, true}}) {
        TearDown();
        SetUp();
        // Yesterday's day makes a lookup due in every case, which leaves the version as the
        // deciding difference: 5 and 4 against the cached 5 change nothing, 6 replaces the list.
        Cached(cached, {"a", "b", "c"}, kToday - 1);
        const std::string fresh = Descriptor(c.version, {Entry("New A", "com.maker.a", "a")});
        server->Serve("/adsMore.json", {200, fresh});
        ServeIcon("a", 10);
        MoreAppsHandler* page = Page();
        Settle(page);
        EXPECT_EQ(server->Hits("/adsMore.json"), 1) << c.version;
        if (c.replaced) {
            EXPECT_EQ(Rows(page), std::vector<std::string>{"New A"});
            EXPECT_EQ(Read(folder->File("adsMore.json")), fresh);
            EXPECT_EQ(server->Hits("/img/a"), 1) << "every icon is fetched again";
            EXPECT_FALSE(std::filesystem::exists(IconFile("b")));
            EXPECT_FALSE(std::filesystem::exists(IconFile("c")));
            EXPECT_EQ(eng::Prefs::GetInt(MoreAppsHandler::kUpdateKey), kToday);
        } else {
            EXPECT_EQ(Rows(page), (std::vector<std::string>{"Old A", "Old B", "Old C"})) << c.version;
            EXPECT_EQ(Read(folder->File("adsMore.json")), cached);
            EXPECT_EQ(server->Hits("/img/a"), 0);
            // The day moves on only when a list is taken over: after version 4 or 5 it stays at
            // 60.
            EXPECT_EQ(eng::Prefs::GetInt(MoreAppsHandler::kUpdateKey), kToday - 1);
        }
    }
}

// The saved day is tested for being different, not smaller. Day 5 is less than 360, yet the year
// has turned and a lookup is due.
TEST_F(MoreAppsTest, TheDescriptorIsFetchedOncePerRunAndOncePerDayAcrossTheYearsTurn) {
    struct Case {
        const char* what;
        eng::LocalDateTime now;
        int savedDay;
        bool fetched;
    };
    const Case cases[] = {
        {"saved today", {2024, 3, 1, 9, 0, 0}, kToday, false},
        {"saved yesterday", {2024, 3, 1, 9, 0, 0}, kToday - 1, true},
        {"saved on day 360 of last year, today day 5", {2025, 1, 5, 9, 0, 0}, 360, true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        eng::WallClock::SetFixed(c.now);
        Cached(Descriptor(1, {Entry("A", "com.maker.a", "a")}), {"a"}, c.savedDay);
        // The same version as the cache but without entries: if it were taken over by mistake, row
        // A would vanish.
        server->Serve("/adsMore.json", {200, Descriptor(1, {})});
        MoreAppsHandler* page = Page();
        Settle(page);
        EXPECT_EQ(server->Hits("/adsMore.json"), c.fetched ? 1 : 0) << c.what;
        EXPECT_EQ(Rows(page), std::vector<std::string>{"A"}) << c.what;
        // A second page in the same run looks no more.
        eng::Destroy(page->gameObject());
        engine->Step();
        MoreAppsHandler* again = Page();
        Settle(again);
        // In the two fetching cases version 1 is not newer than the cached 1, so the saved day is
        // still the old one and a lookup would seem due. What stops the second page is that this
        // run has already looked.
        EXPECT_EQ(server->Hits("/adsMore.json"), c.fetched ? 1 : 0) << c.what;
    }
}

TEST_F(MoreAppsTest, BrokenDescriptorsAndFailingIconsLeaveTheListAsItWas) {
    struct Case {
        const char* what;
        LoopbackHttpServer::Route route;
    };
    const Case cases[] = {
        {"not JSON", {200, "{\"Version\":2,"}},
        {"a Version that is not an integer", {200, "{\"Version\":\"2\",\"games\":[]}"}},
        {"games not an array", {200, "{\"Version\":2,\"games\":{}}"}},
        {"an array at the top", {200, "[1,2]"}},
        {"server error", {500, "oops"}},
        {"oversized", {200, std::string(300 * 1024, ' ')}},
        {"slow server", {200, Descriptor(2, {}), 4.0}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        server->Serve("/adsMore.json", c.route);
        // In place before the page exists, so that warnings from its start are caught too.
        eng::LogCapture log;
        MoreAppsHandler* page = Page();
        // The slow route waits 4.0 seconds and holds a valid list, so only this limit makes it
        // fail.
        page->downloadTimeoutSeconds = 0.5f;
        Settle(page);
        EXPECT_EQ(Rows(page), (std::vector<std::string>{"Built-in A", "Built-in B"})) << c.what;
        EXPECT_FALSE(folder->Exists("adsMore.json")) << c.what;
        EXPECT_FALSE(log.Lines(eng::LogLevel::Warning).empty()) << c.what;
    }
}

// Every entry is judged by itself: the two paths, the bad package, the bare 7, the entry without
// an icon and the two icons that fail to load drop out, and Good behind them still gets its row.
TEST_F(MoreAppsTest, UnsafeOrIncompleteEntriesAndFailingIconsAreLeftOut) {
    server->Serve("/adsMore.json",
                 {200, "{\"Version\":1,\"games\":[" + Entry("Up", "com.maker.up", "../adsMore.json") + "," +
                           Entry("Abs", "com.maker.abs", "/etc/passwd") + "," +
                           Entry("Link", "javascript:alert(1)", "link") + ",7,{\"name\":\"NoIcon\",\"pkg\":\"com.a.b\"}," +
                           Entry("Broken icon", "com.maker.broken", "broken") + "," +
                           Entry("Missing icon", "com.maker.missing", "missing") + "," +
                           Entry("Good", "com.maker.good", "good") + "]}"});
    server->Serve("/img/broken", {200, "not an image"});
    ServeIcon("good");
    MoreAppsHandler* page = Page();
    Settle(page);
    EXPECT_EQ(Rows(page), std::vector<std::string>{"Good"});
    EXPECT_EQ(server->Hits("/img/../adsMore.json"), 0);
    EXPECT_EQ(Read(folder->File("adsMore.json")).find("\"Version\":1"), 1u) << "the descriptor itself is intact";
    EXPECT_FALSE(std::filesystem::exists(IconFile("broken")));
    EXPECT_FALSE(std::filesystem::exists(IconFile("missing")));
}

TEST_F(MoreAppsTest, ABrokenCacheIsReplacedByTheNextGoodDownload) {
    // The saved day is today, which would normally mean no lookup; the unreadable descriptor makes
    // one due all the same.
    Cached("{broken", {}, kToday);
    // Version 0 is enough here, because a broken cache has no version to be newer than.
    server->Serve("/adsMore.json", {200, Descriptor(0, {Entry("A", "com.maker.a", "a")})});
    ServeIcon("a");
    MoreAppsHandler* page = Page();
    Settle(page);
    EXPECT_EQ(Rows(page), std::vector<std::string>{"A"});
    EXPECT_EQ(Read(folder->File("adsMore.json")), Descriptor(0, {Entry("A", "com.maker.a", "a")}));
}

TEST_F(MoreAppsTest, APageDestroyedDuringADownloadDropsTheLateResult) {
    server->Serve("/adsMore.json", {200, Descriptor(1, {Entry("A", "com.maker.a", "a")}), 0.3});
    MoreAppsHandler* page = Page();
    // Sends the request; without this frame the page would be gone before it had asked for
    // anything.
    engine->Step();
    eng::Destroy(page->gameObject());
    // The answer is held back for 0.3 seconds of real time, so 0.6 seconds with frames running
    // lets it arrive after the page is gone.
    RunRealSeconds(0.6);
    EXPECT_FALSE(folder->Exists("adsMore.json"));
    EXPECT_EQ(MoreAppsHandler::Instance.get(), nullptr);
}

TEST_F(MoreAppsTest, ThePanelHidesTheBannersAndClosingItMarksTheTouchTime) {
    MoreAppsHandler* page = Page(false);
    page->configFileUrl = "http://127.0.0.1:1/x";
    engine->RunFrames(30);
    // A panel that stops the game (the Rate panel) held the screen first:
    // game time stood still while real time ran on.
    eng::Time::SetTimeScale(0);
    engine->RunSeconds(3);
    eng::Time::SetTimeScale(1);
    // Makes sure the two clocks really differ by now. A touch time taken from one clock and
    // compared with the other would be off by about 3 seconds, and the checks at 0.3 and 0.6
    // seconds below would not both hold.
    ASSERT_GT(eng::Time::realtimeSinceStartup() - eng::Time::time(), 2.5f);
    page->ShowPanel();
    EXPECT_TRUE(page->_moreAppsPanel->activeSelf());
    page->HideUpperCenter();
    EXPECT_FALSE(page->_moreAppsPanel->activeSelf());
    EXPECT_TRUE(PlayerPrefsKey::IsMouseOverUGUI()) << "the closing tap stays off the world";
    engine->RunSeconds(0.3);
    EXPECT_TRUE(PlayerPrefsKey::IsMouseOverUGUI());
    engine->RunSeconds(0.3);
    EXPECT_FALSE(PlayerPrefsKey::IsMouseOverUGUI());
}

}  // namespace
