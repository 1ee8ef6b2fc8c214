// The simulated ads as the player sees them: a full-screen placeholder with
// a countdown and a close button, and banner strips. Drawn as the last
// overlay pass, windowed and in headless screenshots alike.
#pragma once

#include "engine/render/canvas2d.h"
#include "engine/services/simulated_ads.h"

namespace eng {

// The close button of the full-screen ad, canvas pixels (y down).
RectF AdCloseButtonRect(int width, int height);
void DrawAdOverlay(Canvas2D& canvas, const AdOverlayState& state);

}  // namespace eng
