/*
 * Keeps listeners grouped by event type and passes each arriving pointer event to the groups of
 * its type.
 */
#include "engine/ui/event_trigger.h"

namespace eng {

int EventTrigger::AddListener(EventTriggerType type, std::function<void(const PointerEventData&)> fn) {
    for (auto& e : triggers)
        if (e.eventID == type) return e.callback.AddListener(std::move(fn));
    triggers.push_back(Entry{type, {}});
    return triggers.back().callback.AddListener(std::move(fn));
}

// The entry alone counts: a drag entry whose listeners were all removed still takes drags.
bool EventTrigger::HandlesDrag() const {
    for (auto& e : triggers)
        if (e.eventID == EventTriggerType::BeginDrag || e.eventID == EventTriggerType::Drag ||
            e.eventID == EventTriggerType::EndDrag)
            return true;
    return false;
}

void EventTrigger::Run(EventTriggerType type, const PointerEventData& e) {
    // A callback may add entries; run over a copy of the matching lists.
    std::vector<ListenerList<const PointerEventData&>> lists;
    // The public vector may hold several entries of one type; they all run, in order.
    for (auto& t : triggers)
        if (t.eventID == type) lists.push_back(t.callback);
    for (auto& l : lists) l.Invoke(e);
}

}  // namespace eng
