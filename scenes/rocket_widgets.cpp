/*
 * Builds labels, full-canvas screens and buttons in code and returns the piece its caller goes on
 * to set up. The click sound is shared through the hierarchy: AddClickSound puts a
 * ClickRocketButton on the canvas, and Button looks for it upwards from its parent at the moment
 * of the click. Buttons can therefore be built before the sound is added, and without one they
 * still run their action.
 */
#include "scenes/rocket_widgets.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/action/rocket/gui_manager.h"
#include "game/minigames/action/rocket/scene_widgets.h"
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
    // Alpha alone would leave a hidden screen catching clicks, so the raycast and interaction
    // flags follow the same switch.
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
    group->interactable = shown;
    go->AddComponent<Rocket::UIScreenDisplay>();
    return go;
}

void AddClickSound(eng::GameObject* canvas) {
    auto* source = canvas->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    auto* clicker = canvas->AddComponent<Rocket::ClickRocketButton>();
    clicker->audioSet = source;
    clicker->click = eng::MissingClipTone("rocket_click");
}

eng::Button* Button(eng::GameObject* parent, const std::string& name, const std::string& label, glm::vec2 size,
                    glm::vec2 pos, eng::Color color, std::function<void()> onClick) {
    // The handler can outlive the parent, so it keeps a Ptr and tests it before looking for the
    // sound.
    const eng::Ptr<eng::GameObject> owner = parent;
    return placeholder::CanvasButton(parent, name, label, size, pos, color, [owner, onClick] {
        if (owner)
            if (auto* clicker = owner->GetComponentInParent<Rocket::ClickRocketButton>()) clicker->ClickButton();
        if (onClick) onClick();
    });
}

}  // namespace rocketui
