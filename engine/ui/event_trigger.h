// EventTrigger: pointer callbacks bound per event type, on a widget or on a
// world object (click, press, release, drag begin, drag, drag end, enter,
// exit). A trigger with drag entries takes drags for its object.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/pointer_events.h"

namespace eng {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger : public Component, public PointerHandler {
    PG_COMPONENT(EventTrigger, Component)
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        ListenerList<const PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // Adds a callback to the entry of that type (made when missing); returns its listener id.
    int AddListener(EventTriggerType type, std::function<void(const PointerEventData&)> fn);

    bool HandlesDrag() const override;
    void OnPointerEnter(const PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(const PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(const PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(const PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(const PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(const PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnDrag(const PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(const PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }

private:
    void Run(EventTriggerType type, const PointerEventData& e);
};

}  // namespace eng
