#include "game/walk/machines/machine_control.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/pet/player_move.h"

glm::vec3 MachineControl::ExitPosition() const {
    if (ExitPoint) return ExitPoint->position();
    return transform()->position() - transform()->right() * 2.0f;
}

namespace {
PlayerMove* WalkerOf(eng::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return nullptr;
    return other->gameObject()->GetComponentInParent<PlayerMove>();
}
}  // namespace

void MachineEnterVolume::OnTriggerEnter(eng::Collider* other) {
    PlayerMove* walker = WalkerOf(other);
    if (!walker || walker->IsInCar || !Machine || !UIWalkScene::Instance) return;
    UIWalkScene::Instance->ShowEnterButton(Machine.get());
}

void MachineEnterVolume::OnTriggerExit(eng::Collider* other) {
    PlayerMove* walker = WalkerOf(other);
    // Getting in switches the pet's collider off, which reads as leaving: the
    // driven machine must stay remembered.
    if (!walker || walker->IsInCar || !UIWalkScene::Instance) return;
    UIWalkScene::Instance->HideEnterButton();
}
