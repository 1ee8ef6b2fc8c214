// One card of a memory deck: its pair number and whether it is solved or face
// up in the running turn, and its own shadow (so a turn finds it without
// searching the scene).
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"

namespace Memory {

class CardProperties : public eng::Component {
    PG_COMPONENT(CardProperties, eng::Component)
public:
    CardProperties() { state().ticks = false; }

    int Pair = 0;
    bool Solved = false;
    bool Selected = false;
    eng::Ptr<eng::GameObject> shadow;
};

}  // namespace Memory
