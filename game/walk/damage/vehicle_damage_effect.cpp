/*
 * Hangs smoke and fire on a car and takes them off again. AddSmokeOrFire finds the mounting point
 * and builds an effect only while none of that kind exists; for fire it first puts the driver out,
 * then starts the sound and sets onFire. ResetState destroys the effects and clears their
 * pointers, so later calls build them afresh.
 */
#include "game/walk/damage/vehicle_damage_effect.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/machine_control.h"
#include "game/walk/pet/player_move.h"

// Searches direct children only, from last to first, so of two children with the same name the
// later one is returned. A null object or an empty name gives nullptr.
eng::GameObject* VehicleDamageEffect::FindChild(eng::GameObject* go, const std::string& aName) {
    if (!go || aName.empty()) return nullptr;
    eng::Transform* t = go->transform();
    for (int i = t->childCount() - 1; i >= 0; --i) {
        eng::Transform* child = t->GetChild(i);
        if (child && child->gameObject()->name == aName) return child->gameObject();
    }
    return nullptr;
}

void VehicleDamageEffect::ResetToParent(eng::Transform* t, eng::GameObject* aParent) {
    if (!t) return;
    t->SetParent(aParent ? aParent->transform() : nullptr, false);
    // The local values are written after the new parent is in place, because they are measured
    // against it.
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1, 0, 0, 0));
    t->SetLocalScale(glm::vec3(1.0f));
}

eng::GameObject* VehicleDamageEffect::MakeEffect(const char* path) {
    eng::GameObject* go = eng::Instantiate(path);
    if (!go) return nullptr;
    // A car without "EffectPos" carries its effects on its own body.
    ResetToParent(go->transform(), referenceObject ? referenceObject.get() : gameObject());
    go->transform()->SetLocalPosition(glm::vec3(0.0f));
    return go;
}

void VehicleDamageEffect::AddSmokeOrFire(const std::string& aType) {
    // A car without "EffectPos" leaves referenceObject null, so the search runs again on the next
    // call.
    if (!referenceObject) referenceObject = FindChild(gameObject(), "EffectPos");
    if (aType == "Smoke") {
        if (!smoke) smoke = MakeEffect(kSmokeTemplate);
    } else if (aType == "Fire") {
        if (fire) return;
        ThrowOutDriver();
        fire = MakeEffect(kFireTemplate);
        if (fireAudio) fireAudio->Play();
        onFire = true;
    }
}

// Only the pet driving this car is put out; a parked car that burns leaves
// the pet in whatever it drives.
void VehicleDamageEffect::ThrowOutDriver() {
    UIWalkScene* hud = UIWalkScene::Instance.get();
    if (!hud || !hud->machineTemp || !hud->PlayerSet || !hud->PlayerSet->IsInCar) return;
    if (hud->machineTemp.get() != gameObject()->GetComponentInParent<MachineControl>()) return;
    hud->GetOffCar();
}

void VehicleDamageEffect::ResetState() {
    if (smoke) eng::Destroy(smoke.get());
    smoke = nullptr;
    // Smoke can exist without fire, so it is removed above this check; the flame and its sound are
    // touched only if the car was burning.
    if (onFire) {
        onFire = false;
        if (fire) eng::Destroy(fire.get());
        fire = nullptr;
        if (fireAudio) fireAudio->Stop();
    }
}
