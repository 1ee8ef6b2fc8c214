/*
 * Resolves a screen point to the object under it: world objects through a shared, ordered list of
 * registered pickers, widgets through HitTest on the current tree. The retained-mode and canvas
 * queries differ only in the toolkit they pass, and both convert the y-up point with ToYDown
 * first. The selected control lives in the shared UI state.
 */
#include "engine/ui/pointer_events.h"

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/internal/ui_state.h"
#include "engine/ui/internal/ui_tree.h"

namespace eng {

using namespace ui_internal;

float EventSystem::pixelDragThreshold = 10.0f;

GameObject* EventSystem::currentSelectedGameObject() { return ui_internal::State().selectedControl.get(); }
void EventSystem::SetSelectedGameObject(GameObject* go) { ui_internal::State().selectedControl = go; }

namespace {
struct PickerEntry {
    int id;
    int order;
    WorldPicker picker;
};
// Pickers belong to modules, not to one run, so engine starts keep them.
std::vector<PickerEntry>& Pickers() {
    static std::vector<PickerEntry> p;
    return p;
}
int g_nextPicker = 1;
// Rewritten by each UICamera::Raycast, including the one inside IsOverUI.
Ptr<GameObject> g_lastRetainedHit;

glm::vec2 CurrentPointer() {
    if (Input::touchCount() > 0) return Input::GetTouch(0).position;
    return glm::vec2(Input::mousePosition());
}
}  // namespace

int RegisterWorldPicker(WorldPicker picker, int order) {
    auto& p = Pickers();
    // Ids count upwards and are not handed out again, so unregistering an old id cannot remove a
    // newer picker.
    const int id = g_nextPicker++;
    p.push_back({id, order, std::move(picker)});
    // The sort must be stable to keep registration order among equals: orders 5, 0, 0 are asked as
    // second, third, first.
    std::stable_sort(p.begin(), p.end(), [](const PickerEntry& a, const PickerEntry& b) { return a.order < b.order; });
    return id;
}

void UnregisterWorldPicker(int id) {
    std::erase_if(Pickers(), [id](const PickerEntry& e) { return e.id == id; });
}

GameObject* PickWorld(glm::vec2 screenPos) {
    // Iterates a copy, so a picker may register or unregister pickers during its call without
    // invalidating the loop.
    const auto snapshot = Pickers();
    for (const auto& e : snapshot)
        if (e.picker)
            if (GameObject* go = e.picker(screenPos)) return go;
    return nullptr;
}

bool UICamera::Raycast(glm::vec2 screenPos) {
    const Item* hit = HitTest(CurrentTree(), ToYDown(screenPos), Toolkit::Retained);
    // A miss stores null, so lastHit does not keep an earlier object.
    g_lastRetainedHit = hit ? hit->widget->gameObject() : nullptr;
    return hit != nullptr;
}

GameObject* UICamera::lastHit() { return g_lastRetainedHit.get(); }

bool UICamera::IsOverUI() { return Raycast(CurrentPointer()); }

GameObject* UICamera::hoveredObject() {
    // Tests directly instead of calling Raycast, which leaves lastHit unchanged.
    const Item* hit = HitTest(CurrentTree(), ToYDown(CurrentPointer()), Toolkit::Retained);
    return hit ? hit->widget->gameObject() : nullptr;
}

GameObject* EventSystem::RaycastCanvas(glm::vec2 screenPos) {
    const Item* hit = HitTest(CurrentTree(), ToYDown(screenPos), Toolkit::Canvas);
    return hit ? hit->widget->gameObject() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    glm::vec2 pos{0.0f};
    bool found = false;
    // Any negative id means the mouse, even while fingers touch.
    if (pointerId < 0) {
        pos = glm::vec2(Input::mousePosition());
        found = true;
    } else {
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            if (t.fingerId == pointerId) {
                pos = t.position;
                found = true;
                break;
            }
        }
        // The mouse stands in for finger 0 while no finger touches.
        if (!found && pointerId == 0 && Input::touchCount() == 0 && Input::GetMouseButton(0)) {
            pos = glm::vec2(Input::mousePosition());
            found = true;
        }
    }
    // An id that matched no touch gives false without a hit test.
    return found && RaycastCanvas(pos) != nullptr;
}

}  // namespace eng
