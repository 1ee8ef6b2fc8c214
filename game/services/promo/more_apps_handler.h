// The more-apps page: a scrolling list of the maker's other apps, each row
// with an icon, a name and a button to the app's store page. It starts from
// the built-in list of the scene (ItemLoader), then the cached descriptor
// "adsMore.json" with its cached icons, then a newer downloaded descriptor;
// the descriptor is looked up at most once per run and once per day.
// It also shows and hides the two buttons that open the page (the HUD calls
// ShowButton / HideButton through HudLinks) and hides the banners while the
// page is open.
//
// Downloads run on workers; results reach this component on the main thread
// and are dropped once it is gone.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/services/http.h"
#include "game/home/hud/hud_links.h"
#include "game/services/promo/promo_cache.h"
#include "game/services/promo/promo_descriptor.h"

class MoreAppsScrollController;

class MoreAppsHandler : public eng::Component, public MoreAppsButton {
    PG_COMPONENT(MoreAppsHandler, eng::Component)

public:
    using MoreAppsDescriptor = PromoDescriptor;
    using AppItem = PromoAppItem;

    static eng::Ptr<MoreAppsHandler> Instance;

    // --- settings (build data) ---------------------------------------------------
    bool logOn = false;
    eng::Ptr<eng::GameObject> _moreAppsBtn;     // canvas button that opens the page
    eng::Ptr<eng::GameObject> _moreAppsHudBtn;  // retained-mode button that opens the page
    eng::Ptr<eng::GameObject> _moreAppsPanel;
    std::string configFileUrl;  // the build's (BuildSettings) unless a builder sets another
    std::string imageBaseUrl;
    float downloadTimeoutSeconds = 15.0f;
    std::size_t maxDescriptorBytes = PromoCache::kMaxDescriptorBytes;
    std::size_t maxImageBytes = 2 * 1024 * 1024;

    MoreAppsHandler();

    std::optional<MoreAppsDescriptor> _currentDesc;
    // The descriptor was looked up in this run (lives for the run).
    static bool _updatesChecked;
    std::string link;  // the last store link opened
    bool IsOutDoor = true;

    static constexpr const char* kUpdateKey = "UpdateAdsMoreTime";
    static const PromoCache& Cache();

    void ShowButton() override;
    void HideButton() override;
    void ShowPanel();
    void HideUpperCenter();
    void HideLowerCenter();
    // Drops the built-in list once its rows are made (a delayed call).
    void RemoveItemLoader();
    // A list update or download is under way.
    bool busy() const { return descriptorRequest_.pending() || imageRequest_.pending(); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetButtons(bool shown);
    MoreAppsScrollController* List() const;
    void checkForUpdates();
    void updateMoreAppsPage(const std::string& text);
    void updateUI(bool forceReplace);
    void NextEntry();
    void AddRow(int index);
    void EndUpdate();
    void downloadImage(int index);
    void OpenStore(const std::string& pkg);
    void Info(const std::string& line) const;

    eng::HttpRequest descriptorRequest_;
    eng::HttpRequest imageRequest_;
    struct Update {
        bool force = false;
        int next = 0;
        bool cleared = false;
    } update_;
};
