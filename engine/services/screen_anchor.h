// The nine-way screen anchor, numbered row by row from the upper left.
#pragma once

namespace eng {

enum class ScreenAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

}  // namespace eng
