// An engine per test whose ads services can be backed by the simulated
// provider, delivering only when pumped, at a fixed local date. Whatever a
// test installs is taken out again, and the clock runs free, afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/services/simulated_ads.h"
#include "engine/time/clock.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "tests/support/engine_fixture.h"

class SimulatedAdsTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        eng::AdsServices::Set(nullptr, nullptr);
        ads.reset();
        eng::WallClock::Set({});
    }

    // A fresh engine for the next case of a table, with a ready ads service when asked.
    void RestartEngine(bool withAds) {
        engine.reset();
        eng::AdsServices::Set(nullptr, nullptr);
        ads.reset();
        engine = std::make_unique<eng::Engine>(Config());
        if (!withAds) return;
        InstallAds();
        ReadyAds();
    }

    // The simulated provider behind the ads services, on a fixed local date.
    void InstallAds(const eng::SimulatedAdsConfig& config = {}) {
        eng::WallClock::SetFixed({2024, 3, 1, 12, 0, 0});
        ads = std::make_unique<eng::SimulatedAds>(eng::AdDelivery::Manual, config);
        eng::AdsServices::Set(ads.get(), ads.get());
    }
    void Configure(const std::function<void(eng::SimulatedAdsConfig&)>& edit) {
        auto c = ads->Config();
        edit(c);
        ads->SetConfig(c);
    }
    static MobileAdsManager* CreateAdsManager(const std::string& name = "MobileAdsManager") {
        return eng::GameObject::Create(name)->AddComponent<MobileAdsManager>();
    }
    // The ads service with its initialisation and first loads completed.
    MobileAdsManager* ReadyAds(const std::string& name = "MobileAdsManager") {
        MobileAdsManager* m = CreateAdsManager(name);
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
    // Frames (pumping the provider, when installed, before each) until the scene is active; false if it never is.
    bool RunUntilScene(const std::string& name, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (eng::SceneManager::GetActiveScene().name == name) return true;
            if (ads) ads->Pump(engine->config().frameStep);
            engine->Step();
        }
        return eng::SceneManager::GetActiveScene().name == name;
    }

    std::unique_ptr<eng::SimulatedAds> ads;
};
