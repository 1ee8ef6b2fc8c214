// The action props of the yard as build data: which props each pet kind's
// yard holds, their action numbers and times, their items, anchors and
// paths, and the mirror template.
#pragma once

#include "game/core/pet/player_type.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class PlayerAniController;

// The props of the kind's pet in the yard whose root is `room` (null: a
// scene whose yard stands at the top level); `petRoot` is the room's pet
// as built (its anchor and model).
void BuildActionProps(eng::Transform* room, PlayerType kind, eng::GameObject* petRoot);

// The parrot's idle flights on its yard model: the component the idle
// clips call and its two paths, which move with the model's anchor.
void BuildParrotIdleFlights(eng::GameObject* model, eng::Transform* petRoot, PlayerAniController* pet);
