// Finishes a food the pet took with its hand: a moment after the hand has
// it, the food is gone and eaten through the mouth zone.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"

namespace eng {
class Rigidbody;
class Transform;
}  // namespace eng

class DelayRemoveFood : public eng::Component {
    PG_COMPONENT(DelayRemoveFood, eng::Component)
public:
    eng::Ptr<eng::Transform> move_target;  // carries the mouth zone
    float resetDelay = 1.2f;
    eng::Ptr<eng::Rigidbody> r;

    // The interaction's message when the hand reaches the food.
    void OnPickUp();
    void OnStart() override;

private:
    eng::Routine EatSoon();
};
