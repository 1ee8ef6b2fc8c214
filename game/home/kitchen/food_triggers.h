// The handlers on a carousel food: a tap flies it to the pet's mouth (or
// lets the pet reach for it), a drag carries it there. A food is taken by
// the first accepted tap or drop; later taps and drags do nothing.
#pragma once

#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "game/core/util/click_trigger.h"
#include "game/home/kitchen/food_rules.h"
#include "game/home/kitchen/touch_move_trigger.h"

namespace eng {
class Transform;
}
class MouseZoon;

class ClickFoodTrigger : public ClickTrigger {
    PG_COMPONENT(ClickFoodTrigger, ClickTrigger)
public:
    eng::Ptr<eng::Transform> move_target;
    float EatFoodValue = 0;  // hunger one unit gives

    void ClickMethod() override;
    void ClickMoveMethed() override;
    MouseZoon* MouthZone() const;

    // Accepted by a tap or a drop: on its way to the mouth, or eaten.
    bool Taken() const { return taken_; }
    void Take() { taken_ = true; }
    bool Eaten() const { return eaten_; }
    void MarkEaten() { eaten_ = taken_ = true; }

private:
    // The refusal of this food now, with its reply on a tap.
    bool RefusedOnTap();
    eng::Routine FlyAndEat(glm::vec3 to, bool colliderOn);
    bool taken_ = false;
    bool eaten_ = false;
};

class TouchMoveFoodTrigger : public TouchMoveTrigger {
    PG_COMPONENT(TouchMoveFoodTrigger, TouchMoveTrigger)
public:
    void TouchEndMethed() override;
    void TouchEndMethed2() override;
    void TouchEndFull() override;
    void TouchBeginMethed() override;
    void DropInZone() override;
    bool CanDrag() const override;
};
