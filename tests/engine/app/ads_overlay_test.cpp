/*
 * Checks which input a showing ad takes from the game, and what the ad draws over it. The fixture
 * drives simulated ads by hand: it pumps after each Load and Show, and only then looks at the
 * overlay state. The gate is asked about each press, move, release, key and wheel turn, and true
 * means the ad took it. Whoever got the start of an input also gets its end, even when an ad opens
 * or closes in between.
 */
#include "engine/app/ads_overlay.h"

#include <gtest/gtest.h>

#include <memory>

namespace eng {
namespace {

constexpr int kW = 540, kH = 960;

// A player-closed interstitial, loaded and ready to show.
class AdGate : public ::testing::Test {
protected:
    AdGate() : ads(AdDelivery::Manual, Config()), gate(&ads) {
        ad = ads.CreateInterstitial("unit", {});
        ad->Load({});
        ads.Pump();
    }
    static SimulatedAdsConfig Config() {
        SimulatedAdsConfig cfg;
        cfg.adSeconds = 5.0;
        cfg.playerCloses = true;
        return cfg;
    }
    void ShowAd() {
        ad->Show();
        ads.Pump();
        ASSERT_TRUE(ads.Overlay().visible);
    }
    // The centre of the button's rectangle, worked out for the same kW x kH that the tests hand to
    // TakePress.
    PointF CloseButton() const {
        const RectF x = AdCloseButtonRect(kW, kH);
        return {x.x + x.w / 2, x.y + x.h / 2};
    }

    // Declared first, so it is built before the gate that gets its address and destroyed after it.
    SimulatedAds ads;
    AdInputGate gate;
    std::unique_ptr<InterstitialAd> ad;
};

TEST_F(AdGate, WithoutAnAdNothingIsTaken) {
    EXPECT_FALSE(gate.TakePress(0, CloseButton(), kW, kH));
    EXPECT_FALSE(gate.TakesMove(0));
    EXPECT_FALSE(gate.TakeRelease(0));
    EXPECT_FALSE(gate.TakeKeyDown("escape"));
    EXPECT_FALSE(gate.TakeKeyUp("escape"));
    EXPECT_FALSE(gate.TakesWheel());
    AdInputGate none(nullptr);
    EXPECT_FALSE(none.TakePress(0, {10, 10}, kW, kH));
    EXPECT_FALSE(none.TakeKeyDown("escape"));
}

TEST_F(AdGate, TheAdTakesPressesKeysAndTheWheelUntilTheirRelease) {
    ShowAd();
    EXPECT_TRUE(gate.TakePress(0, {kW / 2.0f, kH / 2.0f}, kW, kH));
    EXPECT_TRUE(gate.TakesMove(0));
    EXPECT_TRUE(gate.TakeKeyDown("escape"));  // the back key must not leave the game under the ad
    EXPECT_TRUE(gate.TakesWheel());
    // Pumped so that a close caused by the press or the key would show up here.
    ads.Pump();
    EXPECT_TRUE(ads.Overlay().visible);  // only the close button closes it

    EXPECT_TRUE(gate.TakeRelease(0));
    EXPECT_FALSE(gate.TakesMove(0));
    EXPECT_TRUE(gate.TakeKeyUp("escape"));
    // The first release uses up the key, so a second one is no longer the ad's.
    EXPECT_FALSE(gate.TakeKeyUp("escape"));
}

TEST_F(AdGate, APressOnTheCloseButtonClosesTheAdAndItsReleaseStaysWithIt) {
    ShowAd();
    EXPECT_TRUE(gate.TakePress(1000 + 1, CloseButton(), kW, kH));
    ads.Pump();
    EXPECT_FALSE(ads.Overlay().visible);
    // The overlay is already hidden, yet pointer 1001 stays with the ad until its release.
    EXPECT_TRUE(gate.TakesMove(1000 + 1));
    EXPECT_TRUE(gate.TakeRelease(1000 + 1));
    EXPECT_FALSE(gate.TakePress(1000 + 1, CloseButton(), kW, kH));  // the ad is gone
}

TEST_F(AdGate, InputBegunBeforeTheAdEndsInTheGame) {
    EXPECT_FALSE(gate.TakePress(0, {20, 20}, kW, kH));
    EXPECT_FALSE(gate.TakeKeyDown("left"));
    ShowAd();
    EXPECT_FALSE(gate.TakesMove(0));
    EXPECT_FALSE(gate.TakeRelease(0));
    EXPECT_FALSE(gate.TakeKeyUp("left"));
}

// Drawn over black and over white, any pixel the ad left see-through would differ.
TEST(AdOverlay, TheFullScreenAdHidesTheGameEntirely) {
    AdOverlayState s;
    s.visible = true;
    s.kind = AdOverlayKind::Interstitial;
    s.secondsLeft = 4.2;
    Canvas2D dark(kW, kH), light(kW, kH);
    dark.Clear({0, 0, 0, 255});
    light.Clear({255, 255, 255, 255});
    DrawAdOverlay(dark, s);
    DrawAdOverlay(light, s);
    EXPECT_EQ(dark.ReadPixels(), light.ReadPixels());

    // Without a full-screen ad the game stays as it was.
    Canvas2D game(kW, kH);
    game.Clear({10, 200, 30, 255});
    DrawAdOverlay(game, AdOverlayState{});
    EXPECT_EQ(game.GetPixel(kW / 2, kH / 2), (Rgba{10, 200, 30, 255}));
}

}  // namespace
}  // namespace eng
