// The machine's damage queries, answered by the dent and damage components
// on the machine's object or its children.
#include "engine/core/game_object.h"
#include "game/walk/damage/mesh_deformer.h"
#include "game/walk/damage/vehicle_damage_effect.h"
#include "game/walk/machines/machine_control.h"

bool MachineControl::HasDamageEffect() const {
    return gameObject()->GetComponentInChildren<VehicleDamageEffect>(true) != nullptr;
}

bool MachineControl::IsOnFire() const {
    auto* effect = gameObject()->GetComponentInChildren<VehicleDamageEffect>(true);
    return effect && effect->onFire;
}

void MachineControl::SetDeformerEnabled(bool on) {
    if (auto* d = gameObject()->GetComponentInChildren<MeshDeformer>(true)) d->SetEnabled(on);
}

void MachineControl::ResetDeformation() {
    if (auto* d = gameObject()->GetComponentInChildren<MeshDeformer>(true)) d->resetDeformation();
}
