/*
 * Prepares values that later scenes read, then either leaves for FirstLevel or offers the
 * microphone permission. OnCreate records the safe area and starts analytics; OnStart works out
 * the banner height before it decides about the offer. From the offer, the panel buttons lead on:
 * SetPermission and CancleAgain load the next scene, while DoNotShow and BackToPermission only
 * switch between the two panels.
 */
#include "game/core/start/start_screen.h"

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/services/analytics.h"
#include "engine/services/permissions.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"

PG_METHODS(StartScreen) {
    PG_METHOD(StartScreen, SetPermission);
    PG_METHOD(StartScreen, DoNotShow);
    PG_METHOD(StartScreen, CancleAgain);
    PG_METHOD(StartScreen, BackToPermission);
}

float StartScreen::BannerHeightFor(int width, int height, float dpi) {
    if (width <= 0 || height <= 0) return 0.0f;
    // Some displays report no density; count them as the baseline 160 dpi.
    const float density = (dpi > 0.0f ? dpi : 160.0f) / 160.0f;
    const float heightDp = static_cast<float>(height) / density;
    // The limits belong to the lower step: exactly 720 gives 50, exactly 400 gives 30. A 1080 x
    // 1920 screen at 480 dpi has density 3 and is 640 dp high, so its banner is 50 dp or 150
    // pixels, which is about 66.7 units in the layout.
    const float bannerDp = heightDp > 720.0f ? 90.0f : heightDp > 400.0f ? 50.0f : 30.0f;
    // The banner's pixel height expressed in a layout 480 units wide.
    return density * bannerDp *
           (static_cast<float>(height) / (static_cast<float>(width) / 480.0f)) /
           static_cast<float>(height);
}

std::string StartScreen::AnalyticsKeyFor(const std::vector<AnalyticsKeyRow>& table,
                                         const std::string& appIdentifier,
                                         const std::string& fallback) {
    for (const AnalyticsKeyRow& row : table)
        if (row.AppIdentifier == appIdentifier) return row.Key;
    return fallback;
}

void StartScreen::OnCreate() {
    PlayerPrefsKey::SafeArea = eng::Screen::safeArea();
    // Must come before StartSession, which is given the key chosen here. Without a matching row
    // the scene's own key stays.
    _androidApiKey = AnalyticsKeyFor(BuildSettings::AnalyticsKeys(),
                                     BuildSettings::Current().AppIdentifier, _androidApiKey);
    eng::Analytics::SetLogLevel(eng::AnalyticsLogLevel::Verbose);
    eng::Analytics::StartSession(_iosApiKey, _androidApiKey);
}

void StartScreen::OnStart() {
    // Set before the early return below, so it is ready whichever way this scene is left.
    PlayerPrefsKey::BannerHeight =
        BannerHeightFor(eng::Screen::width(), eng::Screen::height(), eng::Screen::dpi());
    eng::Time::SetTargetFrameRate(30);

    const int n = eng::Prefs::GetInt(kPermissionNumberKey, 0);
    if (n > 2 || eng::Permissions::HasUserAuthorizedPermission(eng::Permissions::kMicrophone)) {
        LoadFirstLevel();
        return;
    }
    if (PermissionPanel) PermissionPanel->SetActive(true);
    if (n < 2) {
        // Stored when the offer is shown, not when it is answered, so closing the app here uses up
        // an offer. Without a grant, the first two starts store 1 and 2, and the third shows the
        // other button.
        eng::Prefs::SetInt(kPermissionNumberKey, n + 1);
        ShowChild("ButtonCancel");
    } else {
        // The count stays at 2: this offer returns at every start until the
        // player grants or confirms never to be asked.
        ShowChild("ButtonDoNot");
    }
}

void StartScreen::SetPermission(bool state) {
    if (state) eng::Permissions::RequestUserPermission(eng::Permissions::kMicrophone);
    // The answer comes later; the voice repeat checks it before it records.
    LoadFirstLevel();
}

// Nothing is stored yet, so BackToPermission can return to the offer with the count unchanged.
void StartScreen::DoNotShow() {
    if (PermissionPanel) PermissionPanel->SetActive(false);
    if (PermissionPanel2) PermissionPanel2->SetActive(true);
}

void StartScreen::CancleAgain() {
    // 3 passes the n > 2 test in OnStart, so later starts skip the offer.
    eng::Prefs::SetInt(kPermissionNumberKey, 3);
    if (PermissionPanel2) PermissionPanel2->SetActive(false);
    LoadFirstLevel();
}

void StartScreen::BackToPermission() {
    if (PermissionPanel) PermissionPanel->SetActive(true);
    if (PermissionPanel2) PermissionPanel2->SetActive(false);
}

void StartScreen::LoadFirstLevel() { eng::SceneManager::LoadScene(FirstLevel); }

// A missing child is only logged, and the panel stays open without that button.
void StartScreen::ShowChild(const char* name) {
    if (!PermissionPanel) return;
    if (eng::Transform* child = PermissionPanel->transform()->Find(name))
        child->gameObject()->SetActive(true);
    else
        eng::Log::Warning(std::string("StartScreen: the permission panel has no child \"") + name +
                          "\"");
}
