// The yard's hit-ball button and its reward, as the hit-ball game sees
// them. The yard's own hit-ball control derives from this; until a yard has
// one, every call does nothing.
#pragma once

#include "engine/core/component.h"

class PlayerAniController;

class HitBallReward : public eng::Component {
    PG_COMPONENT(HitBallReward, eng::Component)
public:
    virtual void SetProgress(float v) { (void)v; }
    virtual void HideProgress() {}
    // The share of a full reward earned so far, 0..1.
    virtual void SetRewardProgress(float v) { (void)v; }
    virtual void ShowRewardEffect(float value, PlayerAniController* pet) {
        (void)value;
        (void)pet;
    }
    virtual void MoveItemEnd() {}
};
