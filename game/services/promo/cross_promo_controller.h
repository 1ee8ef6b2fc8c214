// The full-screen promotion window: one of the maker's other apps with a
// large picture and two buttons to its store page, shown at most once every
// `hours` hours and at most once per run. The descriptor ("adsFull.json")
// and the picture of the app to promote next are downloaded and cached; the
// apps are promoted in turn ("AdsFullIndex").
//
// One controller lives for the whole run (kept across scene loads); the HUD
// and the yard reach it through HudLinks. Downloads hand their results to
// the main thread and are dropped once the controller is gone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/events/event.h"
#include "engine/services/http.h"
#include "game/home/hud/hud_links.h"
#include "game/services/promo/promo_cache.h"
#include "game/services/promo/promo_descriptor.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class CrossPromoController : public eng::Component, public PromoWindow {
    PG_COMPONENT(CrossPromoController, eng::Component)

public:
    using CrossPromoDescriptor = PromoDescriptor;
    using AppItem = PromoAppItem;
    using EventHandler = std::function<void()>;

    // --- run-wide --------------------------------------------------------------------
    static eng::Ptr<CrossPromoController> Instance;
    static std::string _curPromoSpriteUrl;
    static std::string _curPromoPkg;
    static bool _updatesChecked;
    static bool AdLoaded;

    // --- settings (build data) ---------------------------------------------------------
    int hours = 12;
    std::string DescriptorUrl;  // the build's (BuildSettings) unless a builder sets another
    std::string imageBaseUrl;
    float downloadTimeoutSeconds = 15.0f;
    std::size_t maxDescriptorBytes = PromoCache::kMaxDescriptorBytes;
    std::size_t maxImageBytes = 4 * 1024 * 1024;
    bool LogOn = true;
    eng::Ptr<eng::GameObject> PromoWindow;
    eng::Ptr<eng::GameObject> PromoButton;
    eng::Ptr<eng::Text> debugText;
    eng::Ptr<eng::Button> PlayBtn, OkBtn;
    eng::Ptr<eng::Image> PromoImage;

    CrossPromoController();

    std::optional<CrossPromoDescriptor> _currentDesc;
    eng::Event<> ClosePanelCall;
    int startImageTag = 0;
    bool forceReplace = false;

    static constexpr const char* kFirstShowKey = "FirstShowCross";
    static constexpr const char* kLastShowedKey = "AdsLastShowed";
    static constexpr const char* kIndexKey = "AdsFullIndex";
    static constexpr const char* kUpdateKey = "UpdateAdsFullTime";
    static const PromoCache& Cache();
    // The local clock as 100-ns ticks since 1 January of year 1.
    static std::int64_t NowTicks();

    bool CanShowAds(int hour) override;
    void ShowPromoWindow() override;
    void HidePromoWindow();
    void UpdatePromoSprite();
    static bool CrossPromoLoaded() { return AdLoaded; }
    bool busy() const { return descriptorRequest_.pending() || imageRequest_.pending(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void CrossDebug(const std::string& line, bool warning = false) const;
    void checkForUpdates();
    void HandleResponse(const std::string& text);
    void updateUI(bool force);
    void CheckAndLoadImage();
    void AfterImage();
    void OpenStore(const std::string& pkg);
    static int SavedIndex();

    bool duplicate_ = false;
    eng::HttpRequest descriptorRequest_;
    eng::HttpRequest imageRequest_;
};
