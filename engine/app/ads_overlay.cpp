/*
 * Draws the simulated ads over the game and keeps input made on a full-screen ad away from it. A
 * system registered by name adds an overlay pass for its own lifetime; at each draw the pass reads
 * the current ad state and hands it to DrawAdOverlay. AdInputGate reads the same state, and both
 * take the close button from AdCloseButtonRect, so the drawn button and the pressed area agree.
 */
#include "engine/app/ads_overlay.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/app/runner.h"
#include "engine/input/input.h"
#include "engine/render/overlay.h"

namespace eng {

namespace {

const char* KindName(AdOverlayKind k) {
    switch (k) {
        case AdOverlayKind::Interstitial: return "Interstitial";
        case AdOverlayKind::Rewarded: return "Rewarded";
        case AdOverlayKind::Video: return "Video";
        case AdOverlayKind::RewardedVideo: return "Rewarded video";
        // None breaks out to the empty string, and with no default label the compiler can warn
        // about an enumerator left out here.
        case AdOverlayKind::None: break;
    }
    return "";
}

int BannerHeight(int h) {
    const float dpi = Screen::dpi() > 0 ? Screen::dpi() : 160.0f;
    // 50 units at 160 dpi: a 320 dpi screen asks for 100 pixels, and a height of 960 caps that at
    // 120, so 100 stays. The inner max keeps the upper bound from falling below 24 on canvases
    // under 192 pixels high, since std::clamp needs ordered bounds.
    return std::clamp(static_cast<int>(std::lround(50.0f * dpi / 160.0f)), 24, std::max(24, h / 8));
}

void Banner(Canvas2D& c, float y, float w, float h) {
    c.FillRect({0, y, w, h}, {52, 56, 68, 255});
    c.DrawRect({0, y, w, h}, {120, 124, 140, 255}, 1.0f);
    const int size = std::max(10, static_cast<int>(h * 0.4f));
    const SizeI m = c.MeasureText("Banner ad", size, true);
    c.DrawText("Banner ad", {w / 2, y + (h - m.h) / 2}, TextStyle{size, {220, 220, 230, 255}, true, TextAlign::Center});
}

// The ads overlay joins every engine's frame.
class AdsOverlaySystem final : public System {
public:
    AdsOverlaySystem() {
        pass_ = AddOverlayPass(overlay_order::kAds, [](Canvas2D& canvas) {
            // Looked up at each draw because the engine creates its systems before the runner
            // starts the ads, so the pointer can be null here.
            if (SimulatedAds* ads = ProgramAds()) DrawAdOverlay(canvas, ads->Overlay());
        });
    }
    ~AdsOverlaySystem() override { RemoveOverlayPass(pass_); }

private:
    int pass_ = 0;
};

const bool g_registered = RegisterSystem("ads overlay", [](World&) { return std::make_unique<AdsOverlaySystem>(); });

}  // namespace

RectF AdCloseButtonRect(int width, int height) {
    // 9% of the shorter side, at least 32 pixels. On 540x960 the side is 48.6 and the margin
    // 19.44, which puts the left edge at 471.96.
    const float side = std::max(32.0f, std::min(width, height) * 0.09f);
    const float margin = side * 0.4f;
    return {width - side - margin, margin, side, side};
}

void DrawAdOverlay(Canvas2D& c, const AdOverlayState& s) {
    const int W = c.Width(), H = c.Height();
    const float w = float(W), h = float(H);
    if (s.topBannerVisible) Banner(c, 0, w, float(BannerHeight(H)));
    if (s.bottomBannerVisible) {
        const float bh = float(BannerHeight(H));
        Banner(c, h - bh, w, bh);
    }
    // Banners are drawn before this point, so the full-screen ad covers them.
    if (!s.visible) return;
    c.FillRect({0, 0, w, h}, {18, 20, 28, 255});
    const int big = std::max(24, static_cast<int>(std::min(w, h) * 0.16f));
    const int small = std::max(12, big / 3);
    c.DrawText("Ad", {w / 2, h * 0.3f}, TextStyle{big, {255, 255, 255, 255}, true, TextAlign::Center});
    c.DrawText(KindName(s.kind), {w / 2, h * 0.3f + big * 1.4f},
               TextStyle{small, {200, 200, 215, 255}, false, TextAlign::Center});
    std::string countdown = "Tap X to close";
    if (s.secondsLeft > 0) {
        char buf[16];
        // Rounded up, so 0.2 seconds left still reads "1 s" and the close hint appears only at
        // zero.
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<int>(std::ceil(s.secondsLeft)));
        countdown = std::string(buf, r.ptr) + " s";
    }
    c.DrawText(countdown, {w / 2, h * 0.3f + big * 1.4f + small * 2.0f},
               TextStyle{small, {255, 210, 90, 255}, true, TextAlign::Center});
    const RectF x = AdCloseButtonRect(W, H);
    c.FillRect(x, {70, 74, 90, 255});
    c.DrawRect(x, {230, 230, 240, 255}, 2.0f);
    const int xs = std::max(12, static_cast<int>(x.h * 0.6f));
    const SizeI m = c.MeasureText("X", xs, true);
    c.DrawText("X", {x.x + x.w / 2, x.y + (x.h - m.h) / 2}, TextStyle{xs, {255, 255, 255, 255}, true, TextAlign::Center});
}

bool AdInputGate::Showing() const { return ads_ && ads_->Overlay().visible; }

bool AdInputGate::TakePress(int pointer, PointF p, int width, int height) {
    if (!Showing()) return false;
    const RectF x = AdCloseButtonRect(width, height);
    // Left and top edges count as inside, right and bottom ones do not.
    if (p.x >= x.x && p.x < x.x + x.w && p.y >= x.y && p.y < x.y + x.h) ads_->CloseOverlay();
    // Recorded even when this press has just closed the ad, so its later moves and release are
    // still kept from the game.
    pointers_.insert(pointer);
    return true;
}

bool AdInputGate::TakeKeyDown(const std::string& key) {
    if (!Showing()) return false;
    // Remembered until TakeKeyUp, which may come after the ad has closed.
    keys_.insert(key);
    return true;
}

}  // namespace eng
