// The game's frame keeps the size the game set (--size, then its orientation
// changes) whatever the window's size: the window shows it scaled to fit and
// centred with black bars, and maps window points back to frame pixels. A
// phone layout never sees a screen shape it was not made for.
#pragma once

#include "engine/render/canvas2d.h"

namespace eng {

struct Letterbox {
    // Where a frame of frameW x frameH sits in a window of windowW x windowH.
    static Letterbox Fit(int frameW, int frameH, int windowW, int windowH);

    // A window point (pixel centres at +0.5) in frame pixels, y down; points
    // in the bars are moved to the nearest frame edge.
    PointF ToFrame(float windowX, float windowY) const;
    bool Contains(float windowX, float windowY) const;

    RectI rect;  // the frame's rectangle in window pixels
    int frameW = 1, frameH = 1;
};

// The window size for a frame: the frame's own size, shrunk with its shape
// kept when it does not fit in maxW x maxH (the display's usable area).
SizeI FitWindow(int frameW, int frameH, int maxW, int maxH);

}  // namespace eng
