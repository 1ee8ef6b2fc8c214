// The road-crossing game's touch block: each message goes to the object
// tagged by its target, or back to the touching object for "TouchTarget".
#pragma once

#include <vector>

#include "game/minigames/action/road/touch_block.h"
#include "game/minigames/action/road/types.h"

namespace RoadCrossing {

class RCGBlock : public TouchBlock {
    PG_COMPONENT(RCGBlock, TouchBlock)
public:
    static constexpr const char* kTouchTarget = "TouchTarget";
    std::vector<Types::TouchFunction> touchFunctions;

protected:
    void SendTouchFunctions(eng::GameObject* toucher) override;
};

}  // namespace RoadCrossing
