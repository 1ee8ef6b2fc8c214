// SteeringWheel: the on-screen wheel the player turns with one finger. The
// angle follows the finger's turn about the wheel's centre, is clamped to
// full lock, and a released wheel turns back to straight.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/pointer_events.h"

namespace eng {
class Graphic;
class RectTransform;
}  // namespace eng

class SteeringWheel : public eng::Component {
    PG_COMPONENT(SteeringWheel, eng::Component)
public:
    eng::Ptr<eng::Graphic> UI_Element;
    eng::Ptr<eng::RectTransform> rectT;
    glm::vec2 centerPoint{0.0f};
    float maximumSteeringAngle = 200.0f;
    float wheelReleasedSpeed = 200.0f;
    float wheelAngle = 0.0f;
    float wheelPrevAngle = 0.0f;
    bool wheelBeingHeld = false;

    float GetClampedValue() const { return maximumSteeringAngle > 0 ? wheelAngle / maximumSteeringAngle : 0.0f; }
    float GetAngle() const { return wheelAngle; }
    void PressEvent(const eng::PointerEventData& e);
    void DragEvent(const eng::PointerEventData& e);
    void ReleaseEvent(const eng::PointerEventData& e);
    // Degrees between the screen's up and the finger as seen from the centre.
    static float FingerAngle(glm::vec2 centre, glm::vec2 finger);

    void OnStart() override;
    void OnUpdate() override;

private:
    void FindCentre();
};
