/*
 * Turns a swipe vector into one of four moves, or none, by its angle alone.
 */
#include "game/minigames/puzzle/game2048/swipe.h"

#include <cmath>

namespace Game2048 {

Movement classifySwipe(float dx, float dy) {
    const float length = std::hypot(dx, dy);
    if (!(length > 0.0f) || !std::isfinite(length)) return Movement::none;
    const float sx = dx / length;
    const float sy = dy / length;
    // Below 0.5 means within 30 degrees of the vertical axis. A swipe (3, 10) has sx about 0.29
    // and goes up; (10, 8) gives 0.78 and 0.62, so it asks for nothing.
    const bool narrowX = sx > -0.5f && sx < 0.5f;
    const bool narrowY = sy > -0.5f && sy < 0.5f;
    if (sy > 0 && narrowX) return Movement::up;
    if (sy < 0 && narrowX) return Movement::down;
    if (sx < 0 && narrowY) return Movement::left;
    if (sx > 0 && narrowY) return Movement::right;
    return Movement::none;
}

}  // namespace Game2048
