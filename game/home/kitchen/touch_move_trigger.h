// The generic drag handler of a world object: the object follows the finger
// at its own depth from the camera, and on release either lands in the
// kitchen's mouth zone (the end hooks decide what that means) or goes back to
// where it started. Derived handlers override the hooks.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
struct PointerEventData;
}
class MouseZoon;

class TouchMoveTrigger : public eng::Component {
    PG_COMPONENT(TouchMoveTrigger, eng::Component)
public:
    glm::vec3 startposition{0};  // world position the object returns to
    bool startSet = false;       // set by the spawner: OnStart keeps startposition
    eng::Ptr<MouseZoon> MouthSet;
    glm::vec3 curScreenSpace{0};

    virtual bool TouchIsEndMethed() { return false; }
    virtual void TouchEndMethed() {}   // dropped in the zone and accepted
    virtual void TouchEndMethed2() {}  // dropped elsewhere, or refused quietly
    virtual void TouchEndFull() {}     // refused: the pet is full
    virtual void TouchBeginMethed() {}
    virtual void TouchMove(const eng::PointerEventData& e);
    virtual void TouchMoveMethed() {}
    // A drop in the zone: accepted (TouchEndMethed) or refused. The base accepts.
    virtual void DropInZone() { TouchEndMethed(); }
    // False while the object may not be dragged (a food already on its way).
    virtual bool CanDrag() const { return true; }

    void OnStart() override;
    void OnEnable() override;

protected:
    void BackToStart();

private:
    void BeginDrag();
    void EndDrag();
    bool dragging_ = false;
};
