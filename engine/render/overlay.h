// Screen-space drawing passes that run after the cameras, in order: the
// widget interface (100), the immediate-mode GUI pass (200), the ads
// overlay (300). Each system registers its pass when it is created and
// removes it when it is destroyed.
#pragma once

#include <functional>

namespace eng {

class Canvas2D;

using OverlayPass = std::function<void(Canvas2D&)>;

namespace overlay_order {
constexpr int kWidgets = 100;
constexpr int kGui = 200;
constexpr int kAds = 300;
}  // namespace overlay_order

// Returns an id for RemoveOverlayPass.
int AddOverlayPass(int order, OverlayPass pass);
void RemoveOverlayPass(int id);
// Run by the render system after the cameras have drawn.
void RunOverlayPasses(Canvas2D& canvas);

}  // namespace eng
