// The home scene "GameScene" as built, with the simulated ad provider
// delivering by hand (Pump), a fixed local date, and recording stand-ins for
// the panels of other parts (promotion window, more-apps button). Every
// link and the edition are restored afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scenes/scenes.h"
#include "engine/services/simulated_ads.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweener.h"
#include "engine/ui/widget.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/hud/hud_links.h"
#include "game/home/hud/ui_hud.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "scenes/editions/build_settings.h"
#include "tests/support/engine_fixture.h"

class RecordingPromo : public PromoWindow {
public:
    bool canShow = true;
    int shows = 0;
    bool CanShowAds(int hours) override {
        lastHours = hours;
        return canShow;
    }
    // The window clears the run's flag when it opens.
    void ShowPromoWindow() override {
        ++shows;
        PlayerPrefsKey::IsFirstMore = false;
    }
    int lastHours = 0;
};

class RecordingMoreApps : public MoreAppsButton {
public:
    std::vector<bool> calls;  // true: ShowButton
    void ShowButton() override { calls.push_back(true); }
    void HideButton() override { calls.push_back(false); }
};

class HomeTest : public EngineTest {
protected:
    using Room = UIHUD::Room;

    void SetUp() override {
        EngineTest::SetUp();
        eng::WallClock::SetFixed({2024, 3, 1, 12, 0, 0});
        ads = std::make_unique<eng::SimulatedAds>(eng::AdDelivery::Manual);
        eng::AdsServices::Set(ads.get(), ads.get());
        oldPromo = HudLinks::SetPromoWindow([this]() -> PromoWindow* { return promoLinked ? &promo : nullptr; });
        oldMoreApps = HudLinks::SetMoreApps([this]() -> MoreAppsButton* { return moreLinked ? &more : nullptr; });
    }
    void TearDown() override {
        EngineTest::TearDown();
        HudLinks::SetPromoWindow(std::move(oldPromo));
        HudLinks::SetMoreApps(std::move(oldMoreApps));
        eng::AdsServices::Set(nullptr, nullptr);
        ads.reset();
        eng::WallClock::Set({});
        BuildSettings::Select("puppy");
    }

    void Configure(const std::function<void(eng::SimulatedAdsConfig&)>& edit) {
        auto c = ads->Config();
        edit(c);
        ads->SetConfig(c);
    }
    // Room changes switch at once: no interstitial and no skippable video.
    static void NoRoomAds(eng::SimulatedAdsConfig& cfg) {
        cfg.interstitial.fill = false;
        cfg.videoReady = false;
    }
    // The ads service with its initialisation and first loads completed.
    MobileAdsManager* ReadyAds() {
        auto* m = eng::GameObject::Create("MobileAdsManager")->AddComponent<MobileAdsManager>();
        Settle();
        return m;
    }
    // Delivers what the provider has due and runs a frame, a few times over.
    void Settle(int rounds = 2) {
        for (int i = 0; i < rounds; ++i) {
            ads->Pump();
            engine->Step();
        }
    }
    // The home, past the first half second in which every touch counts as
    // one that closed a promotion panel (the room buttons ignore those).
    UIHUD* OpenHome() {
        LoadScene("GameScene");
        UIHUD* hud = UIHUD::instance.get();
        EXPECT_NE(hud, nullptr);
        for (int i = 0; i < 40; ++i) {
            ads->Pump(engine->config().frameStep);
            engine->Step();
        }
        return hud;
    }
    // Frames (pumping the provider before each) until the scene is active.
    bool RunUntilScene(const std::string& name, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (eng::SceneManager::GetActiveScene().name == name) return true;
            ads->Pump(engine->config().frameStep);
            engine->Step();
        }
        return eng::SceneManager::GetActiveScene().name == name;
    }

    // The names of the room camera objects that are on.
    static std::vector<std::string> RoomsOn(const UIHUD& hud) {
        std::vector<std::string> on;
        for (const auto* cam : {&hud.outdoor_camera, &hud.livingroom_camera, &hud.kitchen_camera,
                                &hud.bedroom_camera1, &hud.bedroom_camera2, &hud.dress_camera, &hud.bath_camera,
                                &hud.select_camera})
            if (*cam && (*cam)->activeSelf()) on.push_back((*cam)->name);
        return on;
    }
    static std::vector<std::string> Only(const std::string& name) { return {name}; }
    static bool Shown(const eng::Ptr<eng::GameObject>& go) { return go && go->activeInHierarchy(); }

    // Press and release on the middle of a named active object's widget.
    void Press(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        eng::Widget* w = go->GetComponent<eng::Widget>();
        ASSERT_NE(w, nullptr) << name;
        ASSERT_TRUE(w->laidOut()) << name;
        const eng::RectF r = w->screenRect();
        const glm::vec2 at{r.x + r.w / 2, static_cast<float>(eng::Screen::height()) - (r.y + r.h / 2)};
        eng::ScriptedInput::PointerDown(at);
        engine->Step();
        eng::ScriptedInput::PointerUp(at);
        engine->Step();
    }

    std::unique_ptr<eng::SimulatedAds> ads;
    RecordingPromo promo;
    RecordingMoreApps more;
    bool promoLinked = true;
    bool moreLinked = true;

private:
    HudLinks::PromoFinder oldPromo;
    HudLinks::MoreAppsFinder oldMoreApps;
};
