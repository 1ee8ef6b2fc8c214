// Which move a swipe asks for.
#pragma once

#include "game/minigames/puzzle/game2048/board.h"

namespace Game2048 {

// (dx, dy) is the swipe from press to release in screen units, y growing
// upwards. It is normalised first; there is no minimum length, and a swipe of
// zero length or one at about 45 degrees asks for nothing.
Movement classifySwipe(float dx, float dy);

}  // namespace Game2048
