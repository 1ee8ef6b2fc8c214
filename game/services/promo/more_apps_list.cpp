/*
 * Keeps a scrolling list whose rows are the children of _fitter, with a counter beside them.
 * AddItem appends a row built from the template, ClearList detaches and destroys the rows, and
 * RowNames reads the names back from the children. Without a _fitter nothing is added.
 */
#include "game/services/promo/more_apps_list.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

void MoreAppsScrollController::AddItem(const ItemContainer& item) {
    if (!_fitter) return;
    eng::GameObject* row = eng::Instantiate(_itemTemplate, _fitter->transform());
    if (!row) return;
    row->transform()->SetLocalScale({1, 1, 1});
    if (auto* view = row->GetComponent<ItemView>()) {
        if (view->btn && item.btnAction) view->btn->onClick.AddListener(item.btnAction);
        if (view->appName) view->appName->text = item.appName;
        if (view->icon) view->icon->sprite = item.sprite;
    } else {
        eng::Log::Warning("MoreAppsPage: row template " + _itemTemplate + " has no ItemView");
    }
    // Counts a row even when it has no ItemView, because the bare row is still a child of the
    // list.
    ++_itemCount;
}

void MoreAppsScrollController::ClearList() {
    _itemCount = 0;
    if (!_fitter) return;
    // Walks a copy, since SetParent(nullptr) changes the child list during the loop.
    for (eng::Transform* child : std::vector<eng::Transform*>(_fitter->transform()->children())) {
        // Out of the list at once, so rows added next are the only children.
        child->SetParent(nullptr);
        eng::Destroy(child->gameObject());
    }
}

std::vector<std::string> MoreAppsScrollController::RowNames() const {
    std::vector<std::string> names;
    if (!_fitter) return names;
    for (eng::Transform* child : _fitter->transform()->children())
        if (auto* view = child->gameObject()->GetComponent<ItemView>(); view && view->appName)
            names.push_back(view->appName->text);
    return names;
}
