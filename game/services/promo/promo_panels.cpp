/*
 * Runs the fixed promotion panels: a press in the grid becomes a package id, the id becomes a
 * table row, and the row fills the detail panel. The constructors copy the compiled-in tables into
 * the components, so later lookups use those copies. The detail panel remembers the id it was
 * opened with, and DownLoad uses that id and not the row shown. The small panel skips the detail
 * step and opens the store page directly.
 */
#include "game/services/promo/promo_panels.h"

#include <charconv>

#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "game/core/state/player_prefs_key.h"
#include "game/services/promo/promo_descriptor.h"
#include "game/services/promo/store_page.h"
#include "game/services/promo/promo_panel_tables.h"

PG_METHODS(PromoDetailPanel) {
    PG_METHOD(PromoDetailPanel, OpenDownLoadPanel);
    PG_METHOD(PromoDetailPanel, CloseDownLoadPanel);
    PG_METHOD(PromoDetailPanel, DownLoad);
}
PG_METHODS(UIMoreApp) { PG_METHOD(UIMoreApp, ClickMoreApp); }
PG_METHODS(UIMoreGames) {
    PG_METHOD(UIMoreGames, ClickDownLoad);
    PG_METHOD(UIMoreGames, CloseMore);
}

namespace {
constexpr const char* kLog = "PromoPanels";

template <class T>
const T* At(const std::vector<T>& v, int i) {
    // Gives null for an index outside the vector, including the -1 that RowOf returns for an empty
    // table, so callers need no range check of their own.
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[i] : nullptr;
}
}  // namespace

// --- detail panels ---------------------------------------------------------------------------

int PromoDetailPanel::RowOf(const std::string& link) const {
    for (int i = 0; i < static_cast<int>(GamesList.size()); ++i)
        if (GamesList[i] == link) return i;
    return GamesList.empty() ? -1 : 0;
}

void PromoDetailPanel::OpenDownLoadPanel(const std::string& link) {
    GameLink = link;
    if (DownLoadPanel) DownLoadPanel->SetActive(true);
    const int row = RowOf(link);
    const std::string* title = At(GameNames, row);
    const std::string* icon = At(GameIconLink, row);
    if (GameName) GameName->text = title ? *title : std::string();
    if (GameIcon) GameIcon->spriteName = icon ? *icon : std::string();
    if (GamePoster) {
        // The texture is loaded only if it is packaged; otherwise null is set, which also removes
        // the poster of the app shown before.
        const std::string poster = title ? kPosterFolder + *title : std::string();
        GamePoster->mainTexture = title && eng::Resources::HasTexture(poster) ? eng::Resources::LoadTexture(poster)
                                                                              : nullptr;
    }
}

void PromoDetailPanel::CloseDownLoadPanel() {
    if (DownLoadPanel) DownLoadPanel->SetActive(false);
}

void PromoDetailPanel::DownLoad() {
    OpenStorePage(GameLink, kLog);
    CloseDownLoadPanel();
}

UIMoreDownLoad::UIMoreDownLoad() {
    // The three columns are filled together because one row index is used for all of them;
    // skipping a push would shift the later titles or icons to the wrong app.
    for (const promo_tables::AppRow& r : promo_tables::MoreApps()) {
        GamesList.push_back(r.pkg);
        GameNames.push_back(r.title);
        GameIconLink.push_back(r.icon);
    }
}

UIDownLoad::UIDownLoad() {
    for (const promo_tables::AppRow& r : promo_tables::DownLoadApps()) {
        GamesList.push_back(r.pkg);
        GameNames.push_back(r.title);
        GameIconLink.push_back(r.icon);
        GameDes.push_back(r.description);
    }
}

void UIDownLoad::OpenDownLoadPanel(const std::string& link) {
    // The base call fills the shared parts first. RowOf is then asked again with the same link, so
    // the description comes from the same row as the title, also when that is the fallback row.
    PromoDetailPanel::OpenDownLoadPanel(link);
    const std::string* des = At(GameDes, RowOf(link));
    if (GameDesLabel) GameDesLabel->text = des ? *des : std::string();
}

// --- grid --------------------------------------------------------------------------------------

UIMoreApp::UIMoreApp() : moreApp(promo_tables::GridApps()) {}

void UIMoreApp::ClickMoreApp(const std::string& buttonName) {
    int number = -1;
    const char* end = buttonName.data() + buttonName.size();
    const auto [ptr, ec] = std::from_chars(buttonName.data(), end, number);
    // The whole name must be used up by the number: "12" passes, but "12a" stops at the "a" and is
    // refused. "-1" and "40" do parse, and are caught by the At lookup below.
    if (buttonName.empty() || ec != std::errc() || ptr != end) {
        eng::Log::Warning(std::string(kLog) + ": button name is not a number: \"" + buttonName + "\"");
        return;
    }
    const std::string* pkg = At(moreApp, number);
    if (!pkg) {
        eng::Log::Warning(std::string(kLog) + ": no app for button " + buttonName);
        return;
    }
    if (DownLoad) DownLoad->OpenDownLoadPanel(*pkg);
}

// --- small panel -----------------------------------------------------------------------------

UIMoreGames::UIMoreGames() : GameLink(promo_tables::MoreGamesApps()) {}

void UIMoreGames::ClickDownLoad() {
    // CurrentIndex2 is a public field, so it is checked at each press.
    const std::string* pkg = At(GameLink, CurrentIndex2);
    if (!pkg) {
        eng::Log::Warning(std::string(kLog) + ": no app at index " + std::to_string(CurrentIndex2));
        return;
    }
    OpenStorePage(*pkg, kLog);
}

void UIMoreGames::CloseMore() {
    gameObject()->SetActive(false);
    // This flag is shared state outside the panel, so it is cleared here along with hiding the
    // object.
    PlayerPrefsKey::IsShowNativeMore = false;
}
