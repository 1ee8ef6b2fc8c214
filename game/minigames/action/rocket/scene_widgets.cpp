#include "game/minigames/action/rocket/scene_widgets.h"

#include <algorithm>

#include "engine/calls/method_table.h"
#include "engine/core/game_object.h"
#include "engine/data/number_text.h"
#include "engine/physics3d/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/selectable.h"

namespace Rocket {

PG_METHODS(ActivateButtonAfterTime) {
    PG_METHOD(ActivateButtonAfterTime, StartTransition);
}
PG_METHODS(TextBehavior) {
    PG_METHOD(TextBehavior, EndText);
}
PG_METHODS(ClickRocketButton) {
    PG_METHOD(ClickRocketButton, ClickButton);
}

// --- ActivateButtonAfterTime ------------------------------------------------------

void ActivateButtonAfterTime::SetUsable(bool on) {
    if (auto* button = GetComponent<eng::Selectable>()) button->interactable = on;
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(on);
}

bool ActivateButtonAfterTime::usable() const {
    if (const auto* button = GetComponent<eng::Selectable>()) return button->interactable;
    if (const auto* collider = GetComponent<eng::Collider>()) return collider->enabled();
    return done_;
}

// `started` is left as it is: the panel holding the button may start the
// transition in the same frame it switches the button on, before this runs.
void ActivateButtonAfterTime::OnStart() {
    SetUsable(false);
    timer = timeToActivate;
}

void ActivateButtonAfterTime::OnUpdate() {
    if (!started || done_) return;
    timer -= eng::Time::deltaTime();
    // A zero time shows the final scale at once rather than dividing by it.
    const float t = timeToActivate > 0.0f ? std::min(1.0f, 1.0f - timer / timeToActivate) : 1.0f;
    transform()->SetLocalScale(initialScale + (finalScale - initialScale) * std::max(0.0f, t));
    if (timer <= 0.0f) {
        SetUsable(true);
        done_ = true;
    }
}

// --- LogoAppears ----------------------------------------------------------------

void LogoAppears::OnStart() {
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) color = sprite->color;
}

void LogoAppears::OnUpdate() {
    if (!finished) {
        color.a = std::min(1.0f, color.a + 0.5f * eng::Time::deltaTime());
        if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->color = color;
        if (color.a >= 1.0f) {
            if (auto* source = GetComponent<eng::AudioSource>()) source->Play();
            finished = true;
            timer = timeToLoad;
        }
    }
    timer -= eng::Time::deltaTime();
    if (timer <= 0.0f) {
        eng::SceneManager::LoadScene(loadScene);
        timer = 1000000.0f;
    }
}

// --- TextBehavior ---------------------------------------------------------------

void TextBehavior::OnStart() {
    if (auto* text = GetComponent<eng::TextMesh>()) text->text = eng::IntText(points);
    if (eng::GameObject* total = eng::GameObject::Find("TotalScore")) {
        const float s = static_cast<float>(std::max(2, points / 80));
        total->transform()->SetLocalScale({s, s, s});
    }
}

void TextBehavior::OnUpdate() {
    // A step a frame, as the effect was tuned.
    transform()->Translate({0.0f, upVelocity, 0.0f});
}

void TextBehavior::EndText() { eng::Destroy(gameObject()); }

// --- ClickRocketButton ----------------------------------------------------------

void ClickRocketButton::ClickButton() {
    if (audioSet && click) audioSet->PlayOneShot(click);
}

}  // namespace Rocket
