/*
 * Scales a frame into a window with its shape kept, and maps window points back to frame pixels.
 * Fit computes the rectangle that ToFrame and Contains then use.
 */
#include "engine/app/letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

Letterbox Letterbox::Fit(int frameW, int frameH, int windowW, int windowH) {
    Letterbox b;
    b.frameW = std::max(1, frameW);
    b.frameH = std::max(1, frameH);
    windowW = std::max(1, windowW);
    windowH = std::max(1, windowH);
    // The tighter side decides: 540x960 in a 1000x480 window gives min(1.85, 0.5), so the frame is
    // 270x480 at x = 365.
    const double scale = std::min(double(windowW) / b.frameW, double(windowH) / b.frameH);
    // The clamp to at least 1 also keeps ToFrame from dividing by zero.
    const int w = std::clamp(static_cast<int>(std::lround(b.frameW * scale)), 1, windowW);
    const int h = std::clamp(static_cast<int>(std::lround(b.frameH * scale)), 1, windowH);
    b.rect = {(windowW - w) / 2, (windowH - h) / 2, w, h};
    return b;
}

PointF Letterbox::ToFrame(float windowX, float windowY) const {
    // With that fit, window x 500 becomes (500 - 365) * 540 / 270 = 270, the middle of the frame.
    const float x = (windowX - float(rect.x)) * float(frameW) / float(rect.w);
    const float y = (windowY - float(rect.y)) * float(frameH) / float(rect.h);
    return {std::clamp(x, 0.0f, float(frameW)), std::clamp(y, 0.0f, float(frameH))};
}

bool Letterbox::Contains(float windowX, float windowY) const {
    return windowX >= float(rect.x) && windowX < float(rect.x + rect.w) &&
           windowY >= float(rect.y) && windowY < float(rect.y + rect.h);
}

SizeI FitWindow(int frameW, int frameH, int maxW, int maxH) {
    frameW = std::max(1, frameW);
    frameH = std::max(1, frameH);
    if (maxW <= 0 || maxH <= 0) return {frameW, frameH};  // no display size known
    // The 1.0 stops enlarging. Rounding down afterwards keeps the result within the limits.
    const double scale = std::min({1.0, double(maxW) / frameW, double(maxH) / frameH});
    return {std::max(1, static_cast<int>(std::floor(frameW * scale))),
            std::max(1, static_cast<int>(std::floor(frameH * scale)))};
}

}  // namespace eng
