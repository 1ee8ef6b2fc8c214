/*
 * Keeps one promoted app's picture ready and shows it in a full-screen window. On creation the
 * cached descriptor, or a downloaded one when the cache is absent or broken, leads through
 * updateUI, which picks the entry, to CheckAndLoadImage and then AfterImage, which enables the
 * button or starts the day's update check. A newer descriptor takes the same path again from
 * HandleResponse. ShowPromoWindow needs the AdLoaded flag that a successful picture check sets,
 * and saves in Prefs which entry comes next.
 */
#include "game/services/promo/cross_promo_controller.h"

#include <charconv>
#include <chrono>

#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/build_settings.h"
#include "game/core/state/player_prefs_key.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "game/services/promo/store_page.h"

eng::Ptr<CrossPromoController> CrossPromoController::Instance;
std::string CrossPromoController::_curPromoSpriteUrl;
std::string CrossPromoController::_curPromoPkg;
bool CrossPromoController::_updatesChecked = false;
bool CrossPromoController::AdLoaded = false;

namespace {
const bool g_reset = eng::RegisterRunStaticReset([] {
    CrossPromoController::Instance.reset();
    CrossPromoController::_curPromoSpriteUrl.clear();
    CrossPromoController::_curPromoPkg.clear();
    CrossPromoController::_updatesChecked = false;
    CrossPromoController::AdLoaded = false;
});
const bool g_linked =
    (HudLinks::SetPromoWindow([]() -> PromoWindow* { return CrossPromoController::Instance.get(); }), true);

std::string TickText(std::int64_t v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}
}  // namespace

PG_METHODS(CrossPromoController) {
    PG_METHOD(CrossPromoController, ShowPromoWindow);
    PG_METHOD(CrossPromoController, HidePromoWindow);
    PG_METHOD(CrossPromoController, UpdatePromoSprite);
}

CrossPromoController::CrossPromoController() {
    const PromoSettings& s = BuildSettings::Current().Promo;
    DescriptorUrl = s.FullDescriptorUrl;
    imageBaseUrl = s.ImageBaseUrl;
}

const PromoCache& CrossPromoController::Cache() {
    static const PromoCache cache("adsFull.json", "adsFullPictures", "");
    return cache;
}

// Counts days since 1 January 1970 from the calendar date, adds the time of day in seconds and
// shifts the sum to the tick epoch. One second past midnight on 1 January 1970 gives
// 621355968000000000 + 10000000 = 621355968010000000. Fractions of a second are dropped.
std::int64_t CrossPromoController::NowTicks() {
    using namespace std::chrono;
    const eng::LocalDateTime t = eng::WallClock::Now();
    const year_month_day ymd{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
    const std::int64_t days = sys_days{ymd}.time_since_epoch().count();
    const std::int64_t seconds = days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
    constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;
    return kTicksAtUnixEpoch + seconds * 10000000;
}

void CrossPromoController::CrossDebug(const std::string& line, bool warning) const {
    if (LogOn) {
        if (warning) eng::Log::Warning(line);
        else eng::Log::Info(line);
    }
    if (debugText) debugText->text = line;
}

// Only the lower bound is handled here, as the upper one depends on the list; updateUI and
// ShowPromoWindow each turn an index past the end into 0.
int CrossPromoController::SavedIndex() {
    const int i = eng::Prefs::GetInt(kIndexKey, 0);
    return i < 0 ? 0 : i;
}

void CrossPromoController::OnCreate() {
    if (Instance && Instance.get() != this) {
        // A later scene's copy leaves the first one's picture ready.
        duplicate_ = true;
        eng::Destroy(gameObject());
        return;
    }
    AdLoaded = false;
    Instance = this;
    eng::DontDestroyOnLoad(gameObject());
    // When it is too early for another showing, the controller stays as Instance but loads no
    // list, so AdLoaded stays false and ShowPromoWindow returns at once.
    if (!CanShowAds(hours)) {
        CrossDebug("----------------No show time---------------");
        return;
    }
    if (Cache().ConfigFileExists()) {
        CrossDebug("----already have adsFull.json---");
        const auto text = Cache().ReadConfig();
        _currentDesc = text ? ParsePromoDescriptor(*text, nullptr, "CrossPromo") : std::nullopt;
        if (_currentDesc) {
            updateUI(false);
            return;
        }
        // A broken cache counts as the oldest version and is replaced by the next good download.
        CrossDebug("CrossPromo: cached descriptor is broken; fetching a new one", true);
        // Version -1 with the cache file still present sends HandleResponse into its comparison
        // branch, where even version 0 counts as newer. The empty item list leaves no pictures to
        // delete.
        _currentDesc = CrossPromoDescriptor{-1, 0, {}};
    }
    checkForUpdates();
}

void CrossPromoController::OnDestroy() {
    // Both callbacks capture this, so the requests must be cancelled before the object goes.
    descriptorRequest_.Cancel();
    imageRequest_.Cancel();
    if (!duplicate_ && Instance.get() == this) Instance.reset();
}

// Until a first showing sets kFirstShowKey, the answer is yes without a look at the clock. After
// that the saved ticks must be old enough: 12 hours need 43200 seconds, so 43199 gives false. Text
// that is not wholly a number, overflows or is negative is read as 0, which makes the last showing
// look long past and allows a new one.
bool CrossPromoController::CanShowAds(int hour) {
    if (eng::Prefs::GetInt(kFirstShowKey, 0) == 0) return true;
    const std::string stored = eng::Prefs::GetString(kLastShowedKey, "0");
    std::int64_t last = 0;
    const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), last);
    if (ec != std::errc() || end != stored.data() + stored.size() || last < 0) {
        eng::Log::Warning("CrossPromo: saved \"AdsLastShowed\" is not a tick count; read as 0");
        last = 0;
    }
    float elapsed = static_cast<float>(static_cast<double>(NowTicks() - last) / 10000000.0);
    CrossDebug("tickeScend = " + std::to_string(elapsed));
    if (elapsed < 0) elapsed = 0;
    return elapsed >= static_cast<float>(hour) * 3600.0f;
}

void CrossPromoController::checkForUpdates() {
    CrossDebug("----checkForUpdates----");
    // Set before the request, so the AfterImage that follows a downloaded list ends by enabling
    // the button instead of asking for the descriptor again.
    _updatesChecked = true;
    CrossDebug("----------------DownloadJsonDescriptor---------");
    descriptorRequest_ = eng::HttpRequest::Get(DescriptorUrl, [this](const eng::HttpResponse& r) {
        if (!r.ok) {
            CrossDebug("CrossPromo: " + r.error, true);
            return;
        }
        HandleResponse(r.body);
    }, {maxDescriptorBytes, downloadTimeoutSeconds});
}

// A text that does not parse changes nothing. With a cached list in use only a higher version
// replaces it: over version 3, a 4 is taken and another 3 is not. The saved day changes only after
// the file was written.
void CrossPromoController::HandleResponse(const std::string& text) {
    std::optional<CrossPromoDescriptor> desc = ParsePromoDescriptor(text, nullptr, "CrossPromo");
    if (!desc) return;
    if (Cache().ConfigFileExists() && _currentDesc) {
        if (desc->Version > _currentDesc->Version) {
            CrossDebug("新下载的json以更新");
            // updateUI(true) does not bypass CheckAndLoadImage's test for an existing file, so
            // this deletion is what gets a new picture under an unchanged name downloaded.
            for (const AppItem& old : _currentDesc->Items) Cache().DeleteImage(old.IconUrl);
            if (!Cache().WriteConfig(text)) return;
            eng::Prefs::SetInt(kUpdateKey, TodayDayOfYear());
            _currentDesc = std::move(desc);
            startImageTag = 0;  // the attempts count per list
            updateUI(true);
        } else {
            CrossDebug("CrossPromo: Downloaded version is not new.");
            if (PromoButton) PromoButton->SetActive(true);
        }
        return;
    }
    CrossDebug("CrossPromo: First time file load");
    if (!Cache().WriteConfig(text)) return;
    eng::Prefs::SetInt(kUpdateKey, TodayDayOfYear());
    _currentDesc = std::move(desc);
    updateUI(false);
}

void CrossPromoController::updateUI(bool force) {
    ++startImageTag;
    CrossDebug("**************updateUI*****************");
    if (!_currentDesc) {
        CrossDebug("CrossPromo: desciptor is NULL", true);
        return;
    }
    if (_currentDesc->AppsCount == 0) {
        CrossDebug("CrossPromo: the list is empty", true);
        return;
    }
    int index = SavedIndex();
    if (index >= _currentDesc->AppsCount) index = 0;
    const AppItem& item = _currentDesc->Items[static_cast<size_t>(index)];
    _curPromoSpriteUrl = item.IconUrl;
    _curPromoPkg = item.Id;
    forceReplace = force;
    // One picture check per entry of the list for each controller.
    if (startImageTag <= _currentDesc->AppsCount)
        CheckAndLoadImage();
    else
        CrossDebug("全部安装");
}

void CrossPromoController::CheckAndLoadImage() {
    const std::string name = _curPromoSpriteUrl;
    if (Cache().ImageExists(name)) {
        CrossDebug(" ======= " + name + "       Exists");
        AdLoaded = true;
        AfterImage();
        return;
    }
    CrossDebug("downloadImage = " + name);
    CrossDebug("    start         downloadImage   ");
    imageRequest_ = eng::HttpRequest::Get(imageBaseUrl + name, [this, name](const eng::HttpResponse& r) {
        bool ok = false;
        if (!r.ok) {
            CrossDebug("CrossPromo: " + r.error, true);
        } else if (auto img = eng::DecodeImage({reinterpret_cast<const std::uint8_t*>(r.body.data()), r.body.size()})) {
            CrossDebug("             downloadImage    success ");
            ok = Cache().SaveImage(name, *img);
        } else {
            CrossDebug("CrossPromo: " + name + " is not an image", true);
        }
        CrossDebug("图片下载结束");
        if (ok) {
            CrossDebug("图片下载成功");
            AdLoaded = true;
        } else {
            CrossDebug("CrossPromo: Failded to load image", true);
        }
        // Runs after a failed download too, so the day's update check still takes place. AdLoaded
        // is not set in that case, which makes ShowPromoWindow refuse.
        AfterImage();
    }, {maxImageBytes, downloadTimeoutSeconds});
}

// A replaced list, or a check already made in this run, ends the chain with the button on.
// Otherwise the saved day decides; a missing one defaults to today, so DayUpdateDue compares today
// with itself.
void CrossPromoController::AfterImage() {
    if (forceReplace || _updatesChecked) {
        if (PromoButton) PromoButton->SetActive(true);
        return;
    }
    const int today = TodayDayOfYear();
    if (DayUpdateDue(eng::Prefs::GetInt(kUpdateKey, today), today)) {
        checkForUpdates();
    } else {
        if (PromoButton) PromoButton->SetActive(true);
        _updatesChecked = true;
    }
}

void CrossPromoController::UpdatePromoSprite() {
    // Cleared before updateUI, because with a cached picture that call sets AdLoaded and may
    // enable the button before it returns; the other order would undo both.
    AdLoaded = false;
    if (PromoButton) PromoButton->SetActive(false);
    updateUI(false);
}

void CrossPromoController::OpenStore(const std::string& pkg) {
    OpenStorePage(pkg, "CrossPromo");
}

void CrossPromoController::ShowPromoWindow() {
    if (!AdLoaded) {
        CrossDebug(" 图片没有下载完成 ");
        return;
    }
    // Loaded before anything is saved or shown, so a picture that gives no sprite uses up neither
    // the app's turn nor the waiting time.
    eng::SpritePtr sprite = PromoCache::SpriteFromTex2d(Cache().LoadPNG(_curPromoSpriteUrl), true);
    if (!sprite) return;
    PlayerPrefsKey::IsFirstMore = false;
    const std::string pkg = _curPromoPkg;
    auto open = [this, pkg] { OpenStore(pkg); };
    {
        PlayerPrefsKey::SavedSet set;
        eng::Prefs::SetInt(kFirstShowKey, 1);
        eng::Prefs::SetString(kLastShowedKey, TickText(NowTicks()));
        // The entry after the one shown (a saved index beyond the list showed entry 0).
        const int count = _currentDesc ? _currentDesc->AppsCount : 0;
        const int shown = SavedIndex() < count ? SavedIndex() : 0;
        // With 3 entries, a saved 2 moves on to 0, while a saved 5 showed entry 0 and so moves on
        // to 1. Without a list the result is 0.
        const int next = shown + 1 < count ? shown + 1 : 0;
        eng::Prefs::SetInt(kIndexKey, next);
        set.Commit();
    }
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
    if (PromoWindow) PromoWindow->SetActive(true);
    for (eng::Button* b : {PlayBtn.get(), OkBtn.get()}) {
        if (!b) continue;
        // Listeners from earlier showings must go, or one click would also open the apps shown
        // before.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(open);
    }
    CrossDebug("_curPromoSpriteUrl = " + _curPromoSpriteUrl);
    if (PromoImage) PromoImage->sprite = sprite;
    // One picture check serves one showing: later calls return early until another check succeeds.
    AdLoaded = false;
}

void CrossPromoController::HidePromoWindow() {
    if (PromoWindow) PromoWindow->SetActive(false);
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(eng::ScreenAnchor::UpperCenter);
    ClosePanelCall.Invoke();
    PlayerPrefsKey::MarkPromotionClosed();
}
