// "PetYard": the pet alone in a small yard (a camera, walkable ground on
// "MoveLand", a light, the needs model and the pet), to try it in the window
// with `petgame --scene PetYard`. Tests build it for any kind and room.
#pragma once

#include "game/core/pet/player_ani_controller.h"

// Builds the yard's objects; the pet is of `kind` and lives in `room`.
// Returns the pet's root (its anchor and model).
eng::GameObject* BuildPetYard(PlayerType kind, PlayerAniController::SceneType room = PlayerAniController::SceneType::OutDoor);
