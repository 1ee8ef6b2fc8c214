/*
 * Covers the promotion panels: a grid of 40 buttons that opens a detail panel, two kinds of detail
 * panel, and a small panel with three links. A click on the grid hands a package id to the detail
 * panel, which looks up name and icon in its tables, and its download ends at the store link
 * recorded by UrlOpener. The tests take the expected values from the components' own tables, and
 * the last test checks that those tables agree with one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/services/url_opener.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "game/core/state/player_prefs_key.h"
#include "game/services/promo/promo_descriptor.h"
#include "game/services/promo/promo_panels.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

class PromoPanelsTest : public EngineTest {
protected:
    // A detail panel with its widgets, the panel hidden.
    template <class Panel>
    Panel* Detail() {
        // Serves both detail classes, which share these fields. Only the UIDownLoad test needs a
        // GameDesLabel, and adds it itself.
        GameObject* go = GameObject::Create("Detail");
        auto* panel = go->AddComponent<Panel>();
        panel->DownLoadPanel = GameObject::Create("DownLoadPanel");
        panel->DownLoadPanel->SetActive(false);
        panel->GameName = GameObject::Create("GameName")->AddComponent<eng::UILabel>();
        panel->GameIcon = GameObject::Create("GameIcon")->AddComponent<eng::UISprite>();
        panel->GamePoster = GameObject::Create("GamePoster")->AddComponent<eng::UITexture>();
        return panel;
    }
    UIMoreApp* Grid(UIMoreDownLoad* detail) {
        auto* grid = GameObject::Create("Grid")->AddComponent<UIMoreApp>();
        grid->DownLoad = detail;
        return grid;
    }
    static std::size_t Opened() { return eng::UrlOpener::Opened().size(); }
};

TEST_F(PromoPanelsTest, GridButtonOpensItsAppAndDownloadOpensTheStorePage) {
    UIMoreDownLoad* detail = Detail<UIMoreDownLoad>();
    UIMoreApp* grid = Grid(detail);
    const std::string pkg = grid->moreApp[7];
    // The grid and the detail tables list the same apps in a different order, so a button's number
    // is not the row's number; the row has to be found by package.
    const auto row = std::find(detail->GamesList.begin(), detail->GamesList.end(), pkg) - detail->GamesList.begin();

    // Bound as the scene binds it: the button's name as the argument.
    eng::EventDelegate(grid, "ClickMoreApp", eng::Arg{std::string("7")}).Execute(nullptr);
    EXPECT_TRUE(detail->DownLoadPanel->activeSelf());
    EXPECT_EQ(detail->GameLink, pkg);
    EXPECT_EQ(detail->GameName->text, detail->GameNames[row]);
    EXPECT_EQ(detail->GameIcon->spriteName, detail->GameIconLink[row]);
    EXPECT_EQ(detail->GamePoster->mainTexture, nullptr);  // no poster is packaged for it

    detail->DownLoad();
    ASSERT_EQ(Opened(), 1u);
    EXPECT_EQ(eng::UrlOpener::Opened().back(), StoreLink(pkg));
    EXPECT_FALSE(detail->DownLoadPanel->activeSelf());
}

TEST_F(PromoPanelsTest, ButtonNameThatIsNoGridNumberIsLoggedAndOpensNothing) {
    UIMoreDownLoad* detail = Detail<UIMoreDownLoad>();
    UIMoreApp* grid = Grid(detail);
    // The whole name has to be a number from 0 to 39. A lenient parse would read "5x" as 5 and "
    // 3" as 3; 40 is one past the end, and 99999999999 does not fit in 32 bits.
    for (const char* name : {"", "abc", "5x", " 3", "-1", "40", "99999999999", "Button 2"}) {
        SCOPED_TRACE(name);
        eng::LogCapture log;
        grid->ClickMoreApp(name);
        EXPECT_FALSE(detail->DownLoadPanel->activeSelf());
        EXPECT_TRUE(log.Contains("PromoPanels:"));
    }
    grid->ClickMoreApp("39");
    EXPECT_TRUE(detail->DownLoadPanel->activeSelf());
    EXPECT_EQ(detail->GameLink, grid->moreApp[39]);

    // A grid without its detail panel is skipped.
    grid->DownLoad = nullptr;
    grid->ClickMoreApp("0");
}

TEST_F(PromoPanelsTest, UnknownIdShowsTheFirstAppButDownloadsTheIdPassedIn) {
    UIDownLoad* detail = Detail<UIDownLoad>();
    detail->GameDesLabel = GameObject::Create("GameDes")->AddComponent<eng::UILabel>();
    detail->OpenDownLoadPanel("com.elsewhere.app");
    EXPECT_EQ(detail->GameName->text, detail->GameNames[0]);
    EXPECT_EQ(detail->GameIcon->spriteName, detail->GameIconLink[0]);
    EXPECT_EQ(detail->GameDesLabel->text, detail->GameDes[0]);
    detail->DownLoad();
    // The texts fall back to row 0, but the link must not: it keeps the id passed in, even one
    // that the table does not hold.
    EXPECT_EQ(eng::UrlOpener::Opened().back(), StoreLink("com.elsewhere.app"));

    // A known id shows its own row, description included.
    detail->OpenDownLoadPanel(detail->GamesList[4]);
    EXPECT_EQ(detail->GameName->text, detail->GameNames[4]);
    EXPECT_EQ(detail->GameDesLabel->text, detail->GameDes[4]);
    detail->CloseDownLoadPanel();
    EXPECT_FALSE(detail->DownLoadPanel->activeSelf());

    // A value that is no package id never becomes a link.
    const std::size_t before = Opened();
    detail->OpenDownLoadPanel("javascript:alert(1)");
    detail->DownLoad();
    EXPECT_EQ(Opened(), before);
    EXPECT_FALSE(detail->DownLoadPanel->activeSelf());

    // An empty table and missing widgets are skipped.
    detail->GamesList.clear();
    // With no ids there is no row to match or to fall back on, and the panel must still open
    // without using the missing label.
    detail->GameName = nullptr;
    detail->OpenDownLoadPanel("com.petgame.x");
    EXPECT_TRUE(detail->DownLoadPanel->activeSelf());
}

TEST_F(PromoPanelsTest, SmallPanelOffersItsAppAndCloses) {
    GameObject* go = GameObject::Create("MoreGames");
    auto* more = go->AddComponent<UIMoreGames>();
    // Guards the literal index 2 below; -1 and 3 are then the nearest values outside the table.
    ASSERT_EQ(more->GameLink.size(), 3u);
    more->CurrentIndex2 = 2;
    more->ClickDownLoad();
    EXPECT_EQ(eng::UrlOpener::Opened().back(), StoreLink(more->GameLink[2]));

    const std::size_t before = Opened();
    for (int index : {-1, 3}) {
        more->CurrentIndex2 = index;
        more->ClickDownLoad();
    }
    EXPECT_EQ(Opened(), before);

    // Set first, so that closing has something to clear.
    PlayerPrefsKey::IsShowNativeMore = true;
    more->CloseMore();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(PlayerPrefsKey::IsShowNativeMore);
}

TEST_F(PromoPanelsTest, TablesHaveTheirShape) {
    GameObject* go = GameObject::Create("Tables");
    auto* more = go->AddComponent<UIMoreDownLoad>();
    auto* down = go->AddComponent<UIDownLoad>();
    auto* grid = go->AddComponent<UIMoreApp>();

    ASSERT_EQ(more->GamesList.size(), 40u);
    ASSERT_EQ(more->GameNames.size(), 40u);
    ASSERT_EQ(more->GameIconLink.size(), 40u);
    std::set<std::string> icons(more->GameIconLink.begin(), more->GameIconLink.end());
    // 40 different names found among 40 entries leave no room for a duplicate or a gap.
    for (int n = 1; n <= 40; ++n) EXPECT_EQ(icons.count("More_" + std::to_string(n)), 1u) << n;
    // The grid holds the same 40 apps in another order.
    EXPECT_NE(grid->moreApp, more->GamesList);
    // Multisets ignore the order but still count repeats, which plain sets would hide.
    EXPECT_EQ(std::multiset<std::string>(grid->moreApp.begin(), grid->moreApp.end()),
              std::multiset<std::string>(more->GamesList.begin(), more->GamesList.end()));

    ASSERT_EQ(down->GamesList.size(), 9u);
    ASSERT_EQ(down->GameNames.size(), 9u);
    ASSERT_EQ(down->GameDes.size(), 9u);
    // rfind with position 0 matches only at the start, so this asks for a prefix.
    for (const std::string& icon : down->GameIconLink) EXPECT_EQ(icon.rfind("Games_Icon_", 0), 0u) << icon;

    // An id that failed here could not be opened, because the panel makes no link from a value
    // that is no package id.
    for (const auto* ids : {&more->GamesList, &down->GamesList})
        for (const std::string& id : *ids) EXPECT_TRUE(IsPackageId(id)) << id;
}

}  // namespace
