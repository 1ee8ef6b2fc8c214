// The generic tap handler of a world object (a bed, a food): a tap runs the
// object's pet reaction collection, or, with ClickIsMove, the move hook.
// Taps count only Delay_Time seconds after the handler starts, never over the
// interface, and never at the end of a drag on the object. Derived handlers
// (the kitchen's foods) override the two hooks.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr.h"

class PLayerReactionCollection;

class ClickTrigger : public eng::Component {
    PG_COMPONENT(ClickTrigger, eng::Component)
public:
    eng::Ptr<PLayerReactionCollection> playreactioncollection;
    bool ClickIsMove = false;           // a tap moves the object instead of reacting
    bool Is_Start_AfterToilet = false;  // taps are accepted
    float Delay_Time = 0;               // seconds before taps are accepted
    bool ismove = false;                // the current touch was a drag

    virtual void ClickMethod();
    virtual void ClickMoveMethed() {}

    void StartAfterDelay() { Is_Start_AfterToilet = true; }
    void OnStart() override;

private:
    void OnClick();
};
