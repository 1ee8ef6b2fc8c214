/*
 * Switches the yard between its two looks and runs the firework show. ChangeState swaps objects,
 * materials and buttons and saves the theme. ShowFireWork spawns an effect under FirePos, whose
 * child count serves both as the launch limit and as the target of the button mask. A show lasts
 * as long as the "DelayDelete" timer is pending; it ends by that timer, by the pet's MoveComplete
 * event or by disabling, and each of these lets the pet's voice play again.
 */
#include "game/home/yard/christmas_set.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/saved_value.h"
#include "game/core/util/removal.h"
#include "game/core/voice/repeat_state_machine.h"
#include "game/home/yard/can_show_button.h"

PG_METHODS(ChristmasSet) {
    PG_METHOD(ChristmasSet, ChangeState);
    PG_METHOD(ChristmasSet, ShowFireWork);
    PG_METHOD(ChristmasSet, SetItemsPos);
    PG_METHOD(ChristmasSet, DelayDelete);
}

namespace {

constexpr const char* kFireWorkIndex = "FireWorkIndex";
using Voice = RepeatStateMachine::RepeatStates;

void SetVoice(PlayerAniController* pet, Voice state) {
    if (pet && pet->repeatSet) pet->repeatSet->SetCurrentState(state);
}

// Sets the layer on the whole subtree, since changing the parent's layer alone would leave the
// children on their old one.
void SetLayerDeep(eng::Transform* t, const std::string& layer) {
    if (!t) return;
    t->gameObject()->SetLayer(layer);
    for (int i = 0; i < t->childCount(); ++i) SetLayerDeep(t->GetChild(i), layer);
}

void Place(const eng::Ptr<eng::Transform>& t, glm::vec3 local) {
    if (t) t->SetLocalPosition(local);
}

void TurnY(const eng::Ptr<eng::Transform>& t, float y) {
    if (!t) return;
    const glm::vec3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, y, e.z});
}

// Renderer i gets material i; a missing entry on either side is skipped.
void PaintEach(const std::vector<eng::Ptr<eng::Renderer>>& renders, const std::vector<eng::MaterialPtr>& materials) {
    for (std::size_t i = 0; i < renders.size() && i < materials.size(); ++i)
        if (renders[i] && materials[i]) renders[i]->SetSharedMaterial(materials[i]);
}

}  // namespace

void ChristmasSet::OnStart() { KnowPet(); }

// The yard's own pet: the first pet among the children of this object's parent.
void ChristmasSet::KnowPet() {
    if (!PlayerControl)
        if (eng::Transform* parent = transform()->parent())
            PlayerControl = parent->gameObject()->GetComponentInChildren<PlayerAniController>(true);
    // Comparing with subscribed_ makes KnowPet cheap to repeat: the same pet is not subscribed
    // twice, and a new pet first releases the handler on the old one.
    if (PlayerControl && subscribed_.get() != PlayerControl.get()) {
        if (subscribed_) subscribed_->MoveComplete.Remove(this, &ChristmasSet::OnPetMovedEvent);
        PlayerControl->MoveComplete.Add(this, &ChristmasSet::OnPetMovedEvent);
        subscribed_ = PlayerControl;
    }
}

void ChristmasSet::OnDestroy() {
    // The handler holds a pointer to this object, so it has to come off the pet before the object
    // goes.
    if (subscribed_) subscribed_->MoveComplete.Remove(this, &ChristmasSet::OnPetMovedEvent);
}

void ChristmasSet::OnPetMovedEvent(eng::Object*, int) {
    // A finished pet move matters just while a show is running. It then ends the show early, and
    // the timer is cancelled first so that the ending does not run twice.
    if (!IsInvoking("DelayDelete")) return;
    CancelInvoke("DelayDelete");
    DelayDelete();
}

void ChristmasSet::Paint(bool christmas) {
    PaintEach(TreeRender, christmas ? ChrisTreeMaterial : TreeMaterial);
    PaintEach(CloudRender, christmas ? ChrisCloudMaterial : CloudMaterial);
    const eng::MaterialPtr& grass = christmas ? GrassChrisMaterial : GrassMaterial;
    for (const auto& r : GrassRender)
        if (r && grass) r->SetSharedMaterial(grass);
}

void ChristmasSet::ChangeState(bool on) {
    // IsInChris starts false, so a first call with false returns here and leaves the scene as it
    // was set up.
    if (on == IsInChris) return;
    IsInChris = on;
    if (ChrisItems) ChrisItems->SetActive(on);
    if (Road) Road->SetActive(!on);
    if (ButtonSet) {
        if (on)
            ButtonSet->Hide();
        else
            ButtonSet->Show();
    }
    Paint(on);
    PlayerPrefsKey::SetIsInChristmas(on);
}

void ChristmasSet::ShowFireWork() {
    if (!FirePos || FirePos->childCount() >= maxCount) return;
    int n = eng::Prefs::GetInt(kFireWorkIndex, 1);
    // The saved number is the next effect to launch. After effect 15 the value 16 is stored, the
    // next launch reads it as out of range, plays effect 1 and stores 2.
    if (n < 1 || n > kEffects) n = 1;
    eng::GameObject* effect = eng::Instantiate(kEffectPath + std::to_string(n), FirePos.get());
    if (!effect) return;
    // Only a launch that shows counts as one: the sky and the next number move together.
    {
        PlayerPrefsKey::SavedSet tx;
        PlayerPrefsKey::SetIsPlayFire(true);
        eng::Prefs::SetInt(kFireWorkIndex, n + 1);
        tx.Commit();
    }
    effect->transform()->SetLocalScale(glm::vec3(1.0f));
    effect->transform()->SetLocalPosition(glm::vec3(0.0f));
    const auto* life = effect->GetComponent<removal::destroyByTime>();
    // An effect without a destroyByTime component counts as a show of 2 seconds.
    const float lifetime = life ? life->DeatroyTime : 2.0f;
    // A launch during a running show restarts the timer, so the end is counted from the latest
    // launch: with 3-second effects launched at 0 and 1 second, the show ends at 4.
    if (IsInvoking("DelayDelete")) CancelInvoke();
    KnowPet();
    SetVoice(PlayerControl.get(), Voice::Pause);
    Invoke("DelayDelete", lifetime);
}

// Ends the show rather than deleting effects: it clears the play flag, empties the mask and lets
// the pet's voice go on.
void ChristmasSet::DelayDelete() {
    PlayerPrefsKey::SetIsPlayFire(false);
    if (ButtonMask) ButtonMask->fillAmount = 0;
    KnowPet();
    SetVoice(PlayerControl.get(), Voice::PlayAction);
}

void ChristmasSet::OnUpdate() {
    if (!ButtonMask || !FirePos || !PlayerPrefsKey::IsPlayFire() || maxCount <= 0) return;
    const float target = static_cast<float>(FirePos->childCount()) / static_cast<float>(maxCount);
    const float now = ButtonMask->fillAmount;
    // The mask moves towards its target by at most 0.02 per update. With 3 of 6 effects up the
    // target is 0.5, reached from empty in about 25 updates.
    ButtonMask->fillAmount = now + std::clamp(target - now, -kMaskStep, kMaskStep);
}

void ChristmasSet::OnDisable() {
    CancelInvoke();
    PlayerPrefsKey::SetIsPlayFire(false);
    if (PlayerControl) SetVoice(PlayerControl.get(), Voice::PlayAction);
    if (!FirePos) return;
    while (FirePos->childCount() > 0) {
        eng::GameObject* child = FirePos->GetChild(0)->gameObject();
        // Detaching lowers childCount at once, so the loop ends no matter when Destroy really
        // removes the object.
        child->transform()->SetParent(nullptr);
        eng::Destroy(child);
    }
}

// The common positions are set first and a layout then overrides just the pieces that differ, so
// Cat moves the tree and keeps the rest. A new layout needs to list its differences alone.
void ChristmasSet::SetItemsPos() {
    Place(ChristmasTree, {-1.84f, 0.05f, -86.79f});
    Place(SnowMan, {2.903f, 0.11f, -86.4f});
    Place(Lantern, {2.7241f, 0, -95.837f});
    Place(SnowBox, {16.69f, 0.01f, 1.056f});
    TurnY(SnowMan, -35.8f);
    SetLayerDeep(SnowMan.get(), "PlayerAni");
    using L = ChristmasItemsLayout;
    switch (ItemsLayout) {
        case L::Standard: break;
        case L::Cat: Place(ChristmasTree, {-1.29f, 0.05f, -89.89f}); break;
        case L::Basset:
            Place(SnowMan, {4.19f, 0.11f, -91.78f});
            Place(SnowBox, {17.31f, 0.01f, -3.51f});
            break;
        case L::PuppyAndChick:
            Place(ChristmasTree, {-2.62f, 0.11f, -90.97f});
            Place(SnowBox, {15.79f, 0.01f, -0.29f});
            break;
        case L::ParrotHusky:
            Place(ChristmasTree, {2.92f, 0.05f, -100.74f});
            Place(SnowMan, {-2.51f, 0.11f, -103.97f});
            Place(Lantern, {-4.6f, 0.3f, -106.4f});
            Place(SnowBox, {16.33f, 0.01f, 5.46f});
            TurnY(SnowMan, 12);
            // Undoes the "PlayerAni" layer set above, as this layout keeps the snowman and its
            // children on "Default".
            SetLayerDeep(SnowMan.get(), "Default");
            break;
    }
}
