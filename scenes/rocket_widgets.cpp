#include "scenes/rocket_widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/action/rocket/gui_manager.h"
#include "scenes/placeholder_widgets.h"

namespace rocketui {

eng::Text* Label(eng::GameObject* parent, const std::string& name, const std::string& text, glm::vec2 size,
                 glm::vec2 pos, int fontSize) {
    eng::GameObject* go = eng::GameObject::Create(name, parent->transform());
    auto* rt = eng::RectTransform::Of(go);
    rt->sizeDelta = size;
    rt->anchoredPosition = pos;
    auto* t = go->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = placeholder::kCaption;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

eng::GameObject* Screen(eng::GameObject* canvas, const std::string& name, bool shown) {
    eng::GameObject* go = eng::GameObject::Create(name, canvas->transform());
    eng::RectTransform::Of(go)->Stretch();
    auto* group = go->AddComponent<eng::CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
    group->interactable = shown;
    go->AddComponent<Rocket::UIScreenDisplay>();
    return go;
}

}  // namespace rocketui
