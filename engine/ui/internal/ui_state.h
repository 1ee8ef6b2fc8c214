// Module state of the interface for the running engine: the roots of both
// toolkits, the running tweeners, the selected text input. Reset by every
// engine start.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ptr.h"

namespace eng {
class UIRoot;
class Canvas;
class UITweener;
class UIInput;
class GameObject;

namespace ui_internal {

struct UiState {
    std::vector<Ptr<UIRoot>> roots;
    std::vector<Ptr<Canvas>> canvases;
    std::vector<Ptr<UITweener>> tweeners;
    Ptr<UIInput> selection;
    Ptr<GameObject> selectedControl;  // the canvas control with the keyboard / gamepad focus
};
UiState& State();

template <class T>
void AddUnique(std::vector<Ptr<T>>& list, T* item) {
    for (auto& p : list)
        if (p.get() == item) return;
    list.emplace_back(item);
}
template <class T>
void RemoveItem(std::vector<Ptr<T>>& list, T* item) {
    std::erase_if(list, [item](const Ptr<T>& p) { return !p || p.get() == item; });
}

}  // namespace ui_internal
}  // namespace eng
