// The simulated ads as the player sees them: a full-screen placeholder with
// a countdown and a close button, and banner strips. Drawn as the last
// overlay pass, windowed and in headless screenshots alike.
#pragma once

#include <set>
#include <string>

#include "engine/render/canvas2d.h"
#include "engine/services/simulated_ads.h"

namespace eng {

// The close button of the full-screen ad, canvas pixels (y down).
RectF AdCloseButtonRect(int width, int height);
// The full-screen ad is opaque: nothing of the game shows through it.
void DrawAdOverlay(Canvas2D& canvas, const AdOverlayState& state);

// A full-screen ad takes all input while it shows, as on a phone: a press on
// its close button closes it, and no press, key or wheel turn made over it
// reaches the game, nor do that press's moves and release or that key's
// release. Input begun before the ad appeared ends in the game as usual.
class AdInputGate {
public:
    explicit AdInputGate(SimulatedAds* ads) : ads_(ads) {}

    // A press of pointer `pointer` at canvas pixels (y down) of a canvas of
    // the given size; true when the ad takes it.
    bool TakePress(int pointer, PointF canvasPos, int width, int height);
    // A move of a pointer whose press the ad took.
    bool TakesMove(int pointer) const { return pointers_.count(pointer) != 0; }
    bool TakeRelease(int pointer) { return pointers_.erase(pointer) != 0; }

    bool TakeKeyDown(const std::string& key);
    bool TakeKeyUp(const std::string& key) { return keys_.erase(key) != 0; }
    bool TakesWheel() const { return Showing(); }

private:
    bool Showing() const;

    SimulatedAds* ads_;
    std::set<int> pointers_;
    std::set<std::string> keys_;
};

}  // namespace eng
