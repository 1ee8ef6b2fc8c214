/*
 * Runs the lightning game from button presses and a per-frame step. StartMove drops a bolt when
 * the cooldown allows and starts the countdown or counts the press; RandomLighting picks the spot,
 * and SpawnEffect, a second later, decides between a hit and a dodge. OnUpdate brings a running
 * pet to rest and makes an idle one wander. Once IsBackIdle is set, arrival leads through
 * EndAction to ActionEnd, which leaves through the coordinator as Stop does.
 */
#include "game/core/props/move_item_lighting.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/props/move_item_dog.h"
#include "game/core/state/player_prefs_key.h"

PG_METHODS(MoveItemLighting) {
    PG_METHOD(MoveItemLighting, RandomLighting);
    PG_METHOD(MoveItemLighting, SpawnEffect);
    PG_METHOD(MoveItemLighting, RandomMove);
    PG_METHOD(MoveItemLighting, EndAction);
    PG_METHOD(MoveItemLighting, ActionEnd);
}

namespace {
constexpr float kStrikeDistance2 = 1.0f;

void HideFifthButton(eng::GameObject* go) {
    if (MoveItemDog* dog = go->GetComponent<MoveItemDog>()) dog->HideSpecialButton("Item5_1");
}
}  // namespace

void MoveItemLighting::StartMove() {
    IsBackIdle = false;
    IsMove = true;
    // CdTime begins at 2 and returns to 2 when the item ends, so the opening press fires at once.
    // A press within a second of the last bolt is counted but sends none.
    if (CdTime >= 1) {
        CdTime = 0;
        RandomLighting();
    }
    if (CountdownRunning()) {
        ++ClickNumber;
    } else {
        StartCountdown(0.02f);
        ClickNumber = 1;
    }
}

void MoveItemLighting::ShowProgress(float v) {
    ProgressValue = v;
    PlayItem::ShowProgress(v);
}

eng::GameObject* MoveItemLighting::Spawn(const std::string& path, const glm::quat& localRotation) {
    if (path.empty()) return nullptr;
    eng::GameObject* go = eng::Instantiate(path, SetPos, glm::quat(1, 0, 0, 0), EffectParent.get());
    if (go) go->transform()->SetLocalRotation(localRotation);
    return go;
}

void MoveItemLighting::RandomLighting() {
    const glm::vec3 pet = PetPosition();
    glm::vec2 target;
    // StartMove counts a press after this call, so within one countdown the sixth press is the
    // first that can aim straight at the pet.
    if (ClickNumber >= 5 && eng::Random::Range(0, 3) == 1) target = {pet.x, pet.z};
    else target = NearChoice({pet.x, pet.z}, 10);
    SetPos = glm::vec3(target.x, 6, target.y);
    Spawn(Lighting, glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    PlayOnVoice(LightingAudio1);
    Invoke("SpawnEffect", 1.0f);
}

void MoveItemLighting::SpawnEffect() {
    SetPos.y = 0.1f;
    Spawn(LightingEffect, glm::quat(1, 0, 0, 0));
    const glm::vec3 pet = PetPosition();
    SetLightPos = glm::vec3(SetPos.x, pet.y, SetPos.z);
    PlayOnVoice(LightingAudio2);
    const float dx = pet.x - SetPos.x, dz = pet.z - SetPos.z;
    // The pet may have moved since the bolt was aimed, so its present place is tested. Offsets of
    // 0.6 and 0.7 give 0.85, a hit; 1 and 0.5 give 1.25, a miss.
    if (dx * dx + dz * dz <= kStrikeDistance2) {
        Trigger("Head");
        PlayOnVoice(DogAudio);
        HideFifthButton(gameObject());
        Invoke("MoveToIdlePos", 3.0f);
        return;
    }
    if (IsPlayerMove) return;
    Trigger("Jump");
    RunPetTo(AnywhereChoice(), pet.y);
}

void MoveItemLighting::RandomMove() {
    const glm::vec3 pet = PetPosition();
    RunPetTo(NearChoice({pet.x, pet.z}, 6), pet.y);
}

void MoveItemLighting::OnUpdate() {
    if (!IsMove) return;
    if (eng::Input::GetMouseButtonDown(0) && PlayerPrefsKey::IsMouseOverUI()) return;
    if (IsBackIdle) {
        if (Arrived(0.1f)) EndAction();
        return;
    }
    const float dt = eng::Time::deltaTime();
    CdTime += dt;
    if (!IsPlayerMove) {
        AddTime += dt;
        if (AddTime >= 5.0f) RandomMove();
        // Goes on to the arrival test only if RandomMove has just started a run.
        if (!IsPlayerMove) return;
    }
    if (!Arrived(0.2f)) return;
    SetRun(false);
    Trigger("Angry");
    StopAgent();
    FacePet(SetLightPos);
    AddTime = 0;
    IsPlayerMove = false;
}

void MoveItemLighting::MoveToIdlePos() {
    PlayItem::MoveToIdlePos();
    HideFifthButton(gameObject());
}

void MoveItemLighting::EndAction() {
    IsBackIdle = false;
    IsMove = false;
    IsPlayerMove = false;
    // Must come before the Invoke below, or it would cancel ActionEnd too.
    CancelInvoke();
    StopAgent();
    SetRun(false);
    PlayOnVoice(DogAudio);
    if (playerControl) playerControl->ResetPlayerIdlePos();
    Trigger("Happy");
    Invoke("ActionEnd", 2.0f);
}

void MoveItemLighting::ActionEnd() {
    CdTime = 2;
    StopAgent();
    SetRun(false);
    EndThroughCoordinator();
}

void MoveItemLighting::Stop() {
    CdTime = 2;
    IsMove = false;
    IsPlayerMove = false;
    IsBackIdle = false;
    StopAgent();
    SetRun(false);
    CancelInvoke();
    EndThroughCoordinator();
}
