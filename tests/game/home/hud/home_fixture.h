// The home scene "GameScene" as built, with the simulated ad provider
// delivering by hand (Pump), a fixed local date, and recording stand-ins for
// the panels of other parts (promotion window, more-apps button). Every
// link and the edition are restored afterwards.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scenes/scenes.h"
#include "engine/services/simulated_ads.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweener.h"
#include "engine/ui/widget.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/hud/hud_links.h"
#include "game/home/hud/ui_hud.h"
#include "game/home/panels/level_panels.h"
#include "game/build_settings.h"
#include "tests/support/simulated_ads_fixture.h"
#include "tests/support/widget_press.h"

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

class HomeTest : public SimulatedAdsTest {
protected:
    using Room = UIHUD::Room;

    void SetUp() override {
        SimulatedAdsTest::SetUp();
        InstallAds();
        // A returning player: the first run's naming panel was offered already.
        eng::Prefs::SetInt(UIPanelLoadName::kOfferedKey, 1);
        oldPromo = HudLinks::SetPromoWindow([this]() -> PromoWindow* { return promoLinked ? &promo : nullptr; });
        oldMoreApps = HudLinks::SetMoreApps([this]() -> MoreAppsButton* { return moreLinked ? &more : nullptr; });
    }
    void TearDown() override {
        SimulatedAdsTest::TearDown();
        HudLinks::SetPromoWindow(std::move(oldPromo));
        HudLinks::SetMoreApps(std::move(oldMoreApps));
        BuildSettings::Select("puppy");
    }

    // Room changes switch at once: no interstitial and no skippable video.
    static void NoRoomAds(eng::SimulatedAdsConfig& cfg) {
        cfg.interstitial.fill = false;
        cfg.videoReady = false;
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
        PressMiddle(*engine, *w);
    }

    RecordingPromo promo;
    RecordingMoreApps more;
    bool promoLinked = true;
    bool moreLinked = true;

private:
    HudLinks::PromoFinder oldPromo;
    HudLinks::MoreAppsFinder oldMoreApps;
};
