/*
 * Turns pointer events on the wheel's face into a signed angle, positive when turned to the right,
 * which the frame update draws and, once released, unwinds. A press must come before a drag,
 * because each drag adds only the change since the stored previous angle.
 */
#include "game/walk/machines/steering_wheel.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

float SteeringWheel::FingerAngle(glm::vec2 centre, glm::vec2 finger) {
    const glm::vec2 d = finger - centre;
    const float len = glm::length(d);
    if (len <= 0.0f) return 0.0f;
    // Unsigned, 0 to 180: straight right and straight left both give 90. The clamp keeps rounding
    // from passing ±1, where acos yields NaN.
    return glm::degrees(std::acos(std::clamp(d.y / len, -1.0f, 1.0f)));
}

void SteeringWheel::FindCentre() {
    if (!rectT) return;
    const eng::Rect r = rectT->rect();
    centerPoint = glm::vec2(rectT->position()) + r.center();
}

void SteeringWheel::OnStart() {
    if (!UI_Element) return;
    eng::GameObject* face = UI_Element->gameObject();
    rectT = eng::RectTransform::Of(face);
    auto* relay = face->GetComponent<eng::EventTrigger>();
    if (!relay) relay = face->AddComponent<eng::EventTrigger>();
    relay->AddListener(eng::EventTriggerType::PointerDown, [this](const eng::PointerEventData& e) { PressEvent(e); });
    relay->AddListener(eng::EventTriggerType::Drag, [this](const eng::PointerEventData& e) { DragEvent(e); });
    relay->AddListener(eng::EventTriggerType::PointerUp, [this](const eng::PointerEventData& e) { ReleaseEvent(e); });
    FindCentre();
}

void SteeringWheel::PressEvent(const eng::PointerEventData& e) {
    // The centre is taken again at each press: a turned screen moves it.
    FindCentre();
    wheelBeingHeld = true;
    wheelPrevAngle = FingerAngle(centerPoint, e.position);
}

void SteeringWheel::DragEvent(const eng::PointerEventData& e) {
    const float a = FingerAngle(centerPoint, e.position);
    // Close to the centre a tiny move swings the angle widely, so it is not counted. The previous
    // angle is still stored, so leaving this zone causes no jump.
    if (glm::length(e.position - centerPoint) > 20.0f) {
        const float turn = a - wheelPrevAngle;
        // The side supplies the missing sign: going from 30 to 50 adds 20 on the right and
        // subtracts 20 on the left.
        wheelAngle += e.position.x > centerPoint.x ? turn : -turn;
    }
    wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
    wheelPrevAngle = a;
}

void SteeringWheel::ReleaseEvent(const eng::PointerEventData& e) {
    DragEvent(e);
    wheelBeingHeld = false;
}

void SteeringWheel::OnUpdate() {
    if (!wheelBeingHeld && std::fabs(wheelAngle) > 1e-4f) {
        const float step = wheelReleasedSpeed * eng::Time::deltaTime();
        // With a step of 4 degrees, an angle of 3 ends at 0 instead of swinging over to -1.
        if (std::fabs(wheelAngle) <= step) wheelAngle = 0.0f;
        else wheelAngle -= std::copysign(step, wheelAngle);
    }
    if (rectT) rectT->transform()->SetLocalEulerAngles({0.0f, 0.0f, -wheelAngle});
}
