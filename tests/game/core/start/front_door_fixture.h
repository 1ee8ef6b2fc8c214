// An engine with the simulated ad provider delivering by hand (Pump), a
// fixed local date, and the default edition restored afterwards.
#pragma once

#include "game/build_settings.h"
#include "tests/support/simulated_ads_fixture.h"

class FrontDoorTest : public SimulatedAdsTest {
protected:
    void SetUp() override {
        SimulatedAdsTest::SetUp();
        InstallAds();
    }
    void TearDown() override {
        SimulatedAdsTest::TearDown();
        BuildSettings::Select("puppy");
    }
};
