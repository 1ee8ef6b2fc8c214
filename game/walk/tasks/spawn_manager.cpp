/*
 * Builds the walk scene's pop-ups from pooled objects. Callers go through the static Show or
 * PayReward, which reach the scene's component through Instance; SpawnUI then picks colours, plays
 * the sound, takes an object from EffectPool, lays it out and fills its texts. The colours live in
 * members and carry over from one pop-up to the next, so SetColours has to run before Fill.
 */
#include "game/walk/tasks/spawn_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/util/x_tweener.h"
#include "game/walk/pet/audio_manager.h"

eng::Ptr<SpawnManager> SpawnManager::Instance;

namespace {
// Instance is static and would otherwise outlast a run, pointing at a component of the previous
// one.
const bool g_reset = eng::RegisterRunStaticReset([] { SpawnManager::Instance = nullptr; });

const eng::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
const eng::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const eng::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Shows `part` with the text in its colours, or hides it when the text is empty.
void Fill(eng::Transform* part, const std::string& text, const eng::Color& color, const eng::Color& outline) {
    if (!part) return;
    // Set both ways because a pooled pop-up may come back with this part hidden by its last use.
    part->gameObject()->SetActive(!text.empty());
    if (text.empty()) return;
    // A part without a Text component is passed over, so the same three calls serve a template
    // whose text sits on the part itself and one that keeps it in the child "Text".
    auto set = [&text](eng::Transform* at, const eng::Color& c) {
        if (!at) return;
        if (auto* t = at->gameObject()->GetComponent<eng::Text>()) {
            t->text = text;
            t->color = c;
        }
    };
    set(part, color);
    set(part->Find("Text"), color);
    set(part->Find("Outline"), outline);
}

template <class T>
void Switch(eng::GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<T>()) c->SetEnabled(on);
}
}  // namespace

void SpawnManager::OnStart() {
    if (!EffectPool) EffectPool = eng::ObjectPool::Find("EffectPool");
}

// A kind not listed changes nothing: after "Coin", an unknown kind still draws a yellow header
// with a white outline. The description's outline, _cDescStroke, is not touched by any kind.
void SpawnManager::SetColours(const std::string& kind) {
    if (kind == "Coin") {
        _c = kYellow;
        _cStroke = eng::Color::white;
    } else if (kind == "HealthBig" || kind == "Fire") {
        _c = kRed;
        _cStroke = kBlack;
    } else if (kind == "Task") {
        _c = kRed;
        _cStroke = kBlack;
        _cDesc = eng::Color::white;
    }
}

void SpawnManager::SpawnUI(float hideTime, const std::string& pickUpName, const std::string& pickUpHeader,
                           const std::string& pickUpDescription, const std::string& pickUpSound,
                           const std::string& icon) {
    SetColours(pickUpName);
    // Played before the panel is checked, so an inactive panel or a missing pool silences the
    // picture but not the sound.
    if (!pickUpSound.empty() && AudioManager::Instance) AudioManager::Instance->PlaySound(pickUpSound, 1.0f);
    if (!PickUps || !PickUps->gameObject()->activeInHierarchy()) return;
    // Looked up again here for a pop-up asked for before OnStart ran or before the pool existed.
    if (!EffectPool) EffectPool = eng::ObjectPool::Find("EffectPool");
    if (!EffectPool) {
        eng::Log::Warning("SpawnManager: no pool \"EffectPool\"; pop-up \"" + pickUpDescription + "\" not shown");
        return;
    }
    eng::GameObject* pop = EffectPool->Spawn(PickUpTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), PickUps.get());
    if (!pop) return;
    pop->transform()->SetParent(PickUps.get(), false);
    eng::RectTransform* rt = eng::RectTransform::Of(pop);
    // Position, scale and the position tween are set afresh, since a reused object may keep those
    // of its last pop-up. The icon branch below then overrides all three.
    rt->anchoredPosition = {0, 64};
    pop->transform()->SetLocalScale(glm::vec3(1.0f));
    Switch<XTweenPosition>(pop, true);
    EffectPool->Despawn(pop, hideTime, EffectPool->transform());

    eng::Transform* iconPart = pop->transform()->Find("Icon");
    if (iconPart) {
        iconPart->gameObject()->SetActive(!icon.empty());
        if (!icon.empty()) {
            // No caller names a picture yet: the template's own coin stands for any.
            rt->anchoredPosition = {0, 128};
            // Starts almost at nothing and hands the entrance to the scale tween, in place of the
            // position tween.
            pop->transform()->SetLocalScale(glm::vec3(0.001f));
            Switch<XTweenPosition>(pop, false);
            Switch<XTweenScale>(pop, true);
            Switch<XTweenRotation>(iconPart->gameObject(), true);
        }
    }
    Fill(pop->transform()->Find("Header"), pickUpHeader, _c, _cStroke);
    Fill(pop->transform()->Find("Description"), pickUpDescription, _cDesc, _cDescStroke);
}

void SpawnManager::SpawnEffect(glm::vec3 pos, const std::string& path) {
    // An unknown path makes no effect and no warning.
    if (!eng::Templates::Has(path)) return;
    eng::Instantiate(path, pos);
}

void SpawnManager::Show(float hideTime, const std::string& pickUpName, const std::string& pickUpHeader,
                        const std::string& pickUpDescription, const std::string& pickUpSound,
                        const std::string& icon) {
    if (!Instance) {
        eng::Log::Warning("SpawnManager: the scene has no pop-up service");
        return;
    }
    Instance->SpawnUI(hideTime, pickUpName, pickUpHeader, pickUpDescription, pickUpSound, icon);
}

void SpawnManager::PayReward(int coins) {
    // Show may end without a pop-up, but the coins are added all the same. For 150 coins the text
    // reads "Coin + 150".
    Show(kRewardSeconds, "Coin", "Great!", "Coin + " + std::to_string(coins), "Coin");
    PlayerPrefsKey::AddGameCoins(coins);
}
