/*
 * Works out where the pet steps out of a machine, and turns a trigger volume's enter and exit
 * events into showing and hiding the HUD's enter button. Both handlers pass the collider through
 * WalkerOf first and ignore events while the pet is in a machine.
 */
#include "game/walk/machines/machine_control.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/rig/follow_camera.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/pet/player_move.h"

glm::vec3 MachineControl::ExitPosition() const {
    if (ExitPoint) return ExitPoint->position();
    // right() turns with the machine, so the fallback spot stays on its left whichever way it
    // faces.
    return transform()->position() - transform()->right() * 2.0f;
}

namespace {
// Gives null for a null collider, one without the Player tag, or one with no PlayerMove found
// through its parents. The handlers therefore test the result before reading IsInCar.
PlayerMove* WalkerOf(eng::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return nullptr;
    return other->gameObject()->GetComponentInParent<PlayerMove>();
}
}  // namespace

void MachineEnterVolume::OnTriggerEnter(eng::Collider* other) {
    PlayerMove* walker = WalkerOf(other);
    // The volume stays silent when it has no Machine set or no HUD exists yet.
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

void InputSystem::EnterCar(MachineControl* m, eng::Transform* player, PlayerMove* walker) {
    machine = m;
    if (!m) return;
    if (player) {
        player->SetPosition(m->SeatPoint ? m->SeatPoint->position() : m->transform()->position());
        player->SetParent(m->SeatPoint ? m->SeatPoint.get() : m->transform(), true);
    }
    if (walker) walker->SetState(true);
    if (CameraSet) {
        CameraSet->Follow = m->transform();
        CameraSet->LookAt = m->transform();
    }
}

void InputSystem::GetOffCar(eng::Transform* player, PlayerMove* walker) {
    MachineControl* m = machine.get();
    if (player) {
        player->SetParent(nullptr, true);
        if (m) player->SetPosition(m->ExitPosition());
    }
    if (walker) walker->SetState(false);
    if (CameraSet && player) {
        CameraSet->Follow = player;
        CameraSet->LookAt = player;
    }
    machine = nullptr;
}
