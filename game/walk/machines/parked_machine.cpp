/*
 * Sets the fire object's active state from the burning flag at start and on reset.
 */
#include "game/walk/machines/parked_machine.h"

#include "engine/core/game_object.h"

void ParkedMachine::OnStart() {
    if (FireLook) FireLook->SetActive(onFire);
}

void ParkedMachine::ResetDeformation() {
    onFire = false;
    if (FireLook) FireLook->SetActive(false);
}
