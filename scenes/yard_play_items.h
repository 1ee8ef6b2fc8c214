// The yard's five play items (frisbee fetch, bone, tornado, ball game,
// lightning) with everything they move: the court and its camera, the
// frisbee, the bone, the tornado and the lightning's templates. The yard
// is laid out in world numbers: the pet's anchor at z -84 facing the
// player, the court's hit ring near z -76 and the play area from z -127.5
// to -80.
#pragma once

#include <glm/glm.hpp>

#include "game/core/pet/player_type.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng


// The yard camera in the yard's space: back and up at the play area's
// narrow end, so it sees the court and the whole area.
inline constexpr glm::vec3 kYardCameraEye{0, 4.5f, -12.0f};
inline constexpr glm::vec3 kYardCameraTarget{0, 0.6f, 6.0f};

// Where the yard's root stands so that its pet's anchor is at z -84,
// turned to face the player's end of the court.
void PlaceYardRoot(eng::Transform* yard);

// The yard's walkable ground on "MoveLand" under the court and the play
// area, with its trees and fence around them.
void BuildYardGround(eng::Transform* yard);

// Whether the yard of a kind carries the play items: the kinds without
// action animations of their own.
bool YardHasPlayItems(PlayerType kind);

// The items on one object under `yard`, for the pet built under `petRoot`.
void BuildYardPlayItems(eng::Transform* yard, eng::GameObject* petRoot);

// The hit-ball game on a court of its own under `yard`, for the pet built
// under `petRoot`; null without a pet.
class MoveItemRabbitBall;
MoveItemRabbitBall* BuildYardHitBall(eng::Transform* yard, eng::GameObject* petRoot);

// The stand-alone yard's row of five action buttons and the timed items'
// progress bar, pressing the action buttons of the pet under `petPlace`.
void BuildYardButtonRow(eng::Transform* petPlace, bool itemNames);
