/*
 * Lets a finger drag a world object and settles on release where it goes. OnStart binds the
 * pointer events; BeginDrag raises dragging_ if CanDrag agrees, and later move and release events
 * count only while it is raised. On release the mouth zone's CanEatFood flag picks between
 * DropInZone and the way back to startposition.
 */
#include "game/home/kitchen/touch_move_trigger.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_trigger.h"
#include "game/home/kitchen/mouse_zoon.h"

void TouchMoveTrigger::OnEnable() { MouthSet = eng::FindObjectOfType<MouseZoon>(); }

void TouchMoveTrigger::OnStart() {
    if (!startSet) startposition = transform()->position();
    startSet = true;
    auto* trigger = GetComponent<eng::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<eng::EventTrigger>();
    eng::Ptr<TouchMoveTrigger> self(this);
    trigger->AddListener(eng::EventTriggerType::BeginDrag, [self](const eng::PointerEventData&) {
        if (TouchMoveTrigger* t = self.get()) t->BeginDrag();
    });
    trigger->AddListener(eng::EventTriggerType::Drag, [self](const eng::PointerEventData& e) {
        if (TouchMoveTrigger* t = self.get(); t && t->dragging_) {
            t->TouchMove(e);
            t->TouchMoveMethed();
        }
    });
    trigger->AddListener(eng::EventTriggerType::EndDrag, [self](const eng::PointerEventData&) {
        if (TouchMoveTrigger* t = self.get()) t->EndDrag();
    });
}

void TouchMoveTrigger::BeginDrag() {
    if (!CanDrag()) return;
    dragging_ = true;
    // A slide-in still running would pull the object from under the finger.
    eng::tween::Kill(transform());
    TouchBeginMethed();
}

void TouchMoveTrigger::TouchMove(const eng::PointerEventData& e) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    // The object's own screen depth is reused with the finger's x and y, so the drag brings it
    // neither nearer to the camera nor farther away.
    const float depth = cam->WorldToScreenPoint(transform()->position()).z;
    curScreenSpace = glm::vec3(e.position, depth);
    glm::vec3 world = cam->ScreenToWorldPoint(curScreenSpace);
    // Only the height is limited: a finger at world y 4 holds the object at 3.
    world.y = std::clamp(world.y, -1.9f, 3.0f);
    transform()->SetPosition(world);
}

void TouchMoveTrigger::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    if (MouthSet && MouthSet->CanEatFood) {
        // Nothing here moves the object back, so an override that refuses the drop has to call
        // BackToStart itself.
        DropInZone();
        return;
    }
    BackToStart();
    TouchEndMethed2();
}

void TouchMoveTrigger::BackToStart() { transform()->SetPosition(startposition); }
