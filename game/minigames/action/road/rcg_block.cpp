/*
 * Sends a block's configured messages in list order to tagged objects or back to the toucher. It
 * skips entries without a function name and stops as soon as a message has destroyed the block.
 */
#include "game/minigames/action/road/rcg_block.h"

#include "engine/core/game_object.h"

namespace RoadCrossing {

void RCGBlock::SendTouchFunctions(eng::GameObject* toucher) {
    eng::Ptr<eng::GameObject> self(gameObject()), touching(toucher);
    const auto functions = touchFunctions;  // a message may destroy this block
    for (const auto& f : functions) {
        if (!self) return;
        if (f.functionName.empty()) continue;
        if (f.targetTag == kTouchTarget) {
            if (touching) touching->SendMessage(f.functionName, gameObject());
        } else {
            SendToTagged(f.targetTag, f.functionName, f.functionParameter);
        }
    }
}

}  // namespace RoadCrossing
