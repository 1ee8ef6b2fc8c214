/*
 * Fills the list of other apps and controls the panel and the buttons that lead to it. OnStart
 * first adds the rows held by ItemLoader, then turns to the cached descriptor or downloads one.
 * updateUI starts a pass over the entries: NextEntry adds rows for icons on disk and leaves the
 * others to downloadImage, and EndUpdate shows the buttons and may start the day's update check.
 * The progress of a pass is kept in update_, so a download callback can carry it on.
 */
#include "game/services/promo/more_apps_handler.h"

#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/build_settings.h"
#include "game/core/state/player_prefs_key.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "game/services/promo/more_apps_list.h"
#include "game/services/promo/store_page.h"

eng::Ptr<MoreAppsHandler> MoreAppsHandler::Instance;
bool MoreAppsHandler::_updatesChecked = false;

namespace {
const bool g_reset = eng::RegisterRunStaticReset([] {
    MoreAppsHandler::Instance.reset();
    MoreAppsHandler::_updatesChecked = false;
});
const bool g_linked = (HudLinks::SetMoreApps([]() -> MoreAppsButton* { return MoreAppsHandler::Instance.get(); }), true);
}  // namespace

PG_METHODS(MoreAppsHandler) {
    PG_METHOD(MoreAppsHandler, ShowPanel);
    PG_METHOD(MoreAppsHandler, HideUpperCenter);
    PG_METHOD(MoreAppsHandler, HideLowerCenter);
    PG_METHOD(MoreAppsHandler, RemoveItemLoader);
}

MoreAppsHandler::MoreAppsHandler() {
    const PromoSettings& s = BuildSettings::Current().Promo;
    configFileUrl = s.MoreAppsDescriptorUrl;
    imageBaseUrl = s.ImageBaseUrl;
}

const PromoCache& MoreAppsHandler::Cache() {
    static const PromoCache cache("adsMore.json", "adsMoreIcons", ".png");
    return cache;
}

void MoreAppsHandler::Info(const std::string& line) const {
    if (logOn) eng::Log::Info(line);
}

MoreAppsScrollController* MoreAppsHandler::List() const { return GetComponent<MoreAppsScrollController>(); }

void MoreAppsHandler::SetButtons(bool shown) {
    if (_moreAppsBtn) _moreAppsBtn->SetActive(shown);
    if (_moreAppsHudBtn) _moreAppsHudBtn->SetActive(shown);
}

void MoreAppsHandler::ShowButton() {
    // Cleared even while the list is empty, so that EndUpdate can show the buttons once rows have
    // arrived.
    IsOutDoor = false;
    if (MoreAppsScrollController* list = List(); list && list->ItemCount() > 0) SetButtons(true);
}

void MoreAppsHandler::HideButton() {
    // Recorded so that a pass ending later does not bring the buttons back.
    IsOutDoor = true;
    SetButtons(false);
}

void MoreAppsHandler::ShowPanel() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
    if (_moreAppsPanel) _moreAppsPanel->SetActive(true);
}

void MoreAppsHandler::HideUpperCenter() {
    PlayerPrefsKey::MarkPromotionClosed();
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(eng::ScreenAnchor::UpperCenter);
    if (_moreAppsPanel) _moreAppsPanel->SetActive(false);
}

void MoreAppsHandler::HideLowerCenter() {
    PlayerPrefsKey::MarkPromotionClosed();
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(eng::ScreenAnchor::LowerCenter);
    if (_moreAppsPanel) _moreAppsPanel->SetActive(false);
}

void MoreAppsHandler::OpenStore(const std::string& pkg) {
    if (std::string url = OpenStorePage(pkg, "MoreAppsPage"); !url.empty()) link = std::move(url);
}

void MoreAppsHandler::OnCreate() { Instance = this; }

void MoreAppsHandler::OnDestroy() {
    descriptorRequest_.Cancel();
    imageRequest_.Cancel();
    // OnCreate lets the latest handler take over Instance, so an older one destroyed afterwards
    // must not clear it.
    if (Instance.get() == this) Instance.reset();
}

void MoreAppsHandler::RemoveItemLoader() {
    if (auto* loader = GetComponent<ItemLoader>()) eng::Destroy(loader);
}

void MoreAppsHandler::OnStart() {
    SetButtons(false);
    MoreAppsScrollController* list = List();
    if (auto* loader = GetComponent<ItemLoader>(); loader && list) {
        for (const ItemLoader::ItemElement& e : loader->AndroidApps) {
            // Copied into the row's callback, because the loader that owns the element is removed
            // about 0.1 s later while the row can stay.
            const std::string pkg = e.AppId;
            list->AddItem({e.AppIcon, e.AppName, [this, pkg] { OpenStore(pkg); }});
        }
        if (list->ItemCount() > 0 && !IsOutDoor) SetButtons(true);
        // The method is named by a string, so renaming it means changing this text and its
        // PG_METHODS entry as well.
        Invoke("RemoveItemLoader", 0.1f);
    }
    if (Cache().ConfigFileExists()) {
        std::string error;
        const auto text = Cache().ReadConfig();
        _currentDesc = text ? ParsePromoDescriptor(*text, &error, "MoreAppsPage") : std::nullopt;
        if (_currentDesc) {
            updateUI(false);
        } else {
            // A broken cache counts as the oldest version and is replaced by the next good download.
            eng::Log::Warning("MoreAppsPage: cached descriptor is broken (" + error + "); fetching a new one");
            // Version -1 and the existing file make updateMoreAppsPage take a download of version
            // 0 or higher as a replacement, with its icons fetched afresh.
            _currentDesc = MoreAppsDescriptor{-1, 0, {}};
            checkForUpdates();
        }
    } else {
        checkForUpdates();
    }
    Info("MoreAppsPage: data path: " + Cache().GetSettingsFilePath());
}

void MoreAppsHandler::checkForUpdates() {
    // Set before the result arrives, so the EndUpdate that closes the downloaded list's pass does
    // not ask again.
    _updatesChecked = true;
    descriptorRequest_ = eng::HttpRequest::Get(configFileUrl, [this](const eng::HttpResponse& r) {
        if (!r.ok) {
            eng::Log::Warning("MoreAppsPage: " + r.error);
            return;
        }
        Info("MoreAppsPage: Descriptor downloaded");
        updateMoreAppsPage(r.body);
    }, {maxDescriptorBytes, downloadTimeoutSeconds});
}

void MoreAppsHandler::updateMoreAppsPage(const std::string& text) {
    std::string error;
    std::optional<MoreAppsDescriptor> desc = ParsePromoDescriptor(text, &error, "MoreAppsPage");
    if (!desc) {
        eng::Log::Warning("MoreAppsPage: Json parse error: " + error);
        eng::Log::Warning("MoreAppsPage: Error parsing downloaded descriptor file");
        return;
    }
    bool force = false;
    if (Cache().ConfigFileExists() && _currentDesc) {
        if (_currentDesc->Version >= desc->Version) {
            Info("MoreAppsPage: Downloaded version is not new.");
            return;
        }
        // Going from 5 entries to 3 deletes the icons of entries 3 and 4; a new list of equal or
        // greater length deletes none. force then has the icons of the new list fetched even under
        // names already cached.
        for (int i = desc->AppsCount; i < _currentDesc->AppsCount; ++i)
            Cache().DeleteImage(_currentDesc->Items[static_cast<size_t>(i)].IconUrl);
        force = true;
    } else {
        Info("MoreAppsPage: First time file load");
    }
    // The file comes first: if it cannot be written, the list in memory and the saved day stay as
    // they were.
    if (!Cache().WriteConfig(text)) return;
    eng::Prefs::SetInt(kUpdateKey, TodayDayOfYear());
    _currentDesc = std::move(desc);
    updateUI(force);
}

void MoreAppsHandler::updateUI(bool forceReplace) {
    if (!_currentDesc) {
        eng::Log::Warning("MoreAppsPage: desciptor is NULL");
        return;
    }
    update_ = {forceReplace, 0, false};
    NextEntry();
}

// Entries in order; an icon to fetch ends the pass, and its result goes on.
void MoreAppsHandler::NextEntry() {
    // With only the first of two icons on disk, row 0 is added, next becomes 1 and
    // downloadImage(1) ends this call. Its callback adds row 1 with next at 2 and calls NextEntry
    // again, which finds nothing left and goes to EndUpdate. Icons are fetched one at a time, so
    // the single imageRequest_ is enough for a pass.
    while (update_.next < _currentDesc->AppsCount) {
        const AppItem& item = _currentDesc->Items[static_cast<size_t>(update_.next)];
        if (update_.force || !Cache().ImageExists(item.IconUrl)) {
            downloadImage(update_.next);
            return;
        }
        AddRow(update_.next++);
    }
    EndUpdate();
}

void MoreAppsHandler::AddRow(int index) {
    MoreAppsScrollController* list = List();
    if (!list) return;
    // Old rows are dropped only when the pass has its first new one, so they stay in place if no
    // icon can be loaded.
    if (!update_.cleared) {
        list->ClearList();
        update_.cleared = true;
    }
    const AppItem& item = _currentDesc->Items[static_cast<size_t>(index)];
    const std::string pkg = item.Id;
    list->AddItem({PromoCache::SpriteFromTex2d(Cache().LoadPNG(item.IconUrl)), item.AppTitle,
                   [this, pkg] { OpenStore(pkg); }});
}

void MoreAppsHandler::downloadImage(int index) {
    const std::string icon = _currentDesc->Items[static_cast<size_t>(index)].IconUrl;
    imageRequest_ = eng::HttpRequest::Get(imageBaseUrl + icon, [this, icon](const eng::HttpResponse& r) {
        bool saved = false;
        if (!r.ok) {
            eng::Log::Warning("MoreAppsPage: " + r.error);
        } else if (auto img = eng::DecodeImage({reinterpret_cast<const std::uint8_t*>(r.body.data()), r.body.size()})) {
            saved = Cache().SaveImage(icon, *img);
        } else {
            eng::Log::Warning("MoreAppsPage: " + icon + " is not an image");
        }
        if (saved) {
            AddRow(update_.next++);
        } else {
            eng::Log::Warning("MoreAppsPage: Failded to load image");
            // A failed icon costs only its own row; without this step NextEntry would request the
            // same icon again and again.
            ++update_.next;
        }
        NextEntry();
    }, {maxImageBytes, downloadTimeoutSeconds});
}

void MoreAppsHandler::EndUpdate() {
    if (MoreAppsScrollController* list = List(); list && list->ItemCount() > 0 && !IsOutDoor) SetButtons(true);
    // A replaced list, or a check already made in this run, needs no further one. Otherwise the
    // saved day decides, and when none is saved DayUpdateDue gets today for both arguments.
    if (update_.force || _updatesChecked) return;
    const int today = TodayDayOfYear();
    if (DayUpdateDue(eng::Prefs::GetInt(kUpdateKey, today), today))
        checkForUpdates();
    else
        _updatesChecked = true;
}
