// An engine with the simulated ad provider delivering by hand (Pump), a
// fixed local date, and the default edition restored afterwards.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/services/simulated_ads.h"
#include "engine/time/clock.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "scenes/editions/build_settings.h"
#include "tests/support/engine_fixture.h"

class FrontDoorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::WallClock::SetFixed({2024, 3, 1, 12, 0, 0});
        ads = std::make_unique<eng::SimulatedAds>(eng::AdDelivery::Manual);
        eng::AdsServices::Set(ads.get(), ads.get());
    }
    void TearDown() override {
        EngineTest::TearDown();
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
    // Frames (pumping the provider before each) until the scene is active; false if it never is.
    bool RunUntilScene(const std::string& name, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (eng::SceneManager::GetActiveScene().name == name) return true;
            ads->Pump(engine->config().frameStep);
            engine->Step();
        }
        return eng::SceneManager::GetActiveScene().name == name;
    }

    std::unique_ptr<eng::SimulatedAds> ads;
};
