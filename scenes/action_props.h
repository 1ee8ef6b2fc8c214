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

// The object holding a room's props (`room` null: at the top level).
eng::Transform* ActionPropsRoot(eng::Transform* room);
// The props of the kind's pet under `props`. Build them before the room's
// pet, so the entrances hear the pet's first entry; then link them to it.
void BuildActionProps(eng::Transform* props, PlayerType kind);
// Hands the room's pet (its anchor and model, as built) to the props that
// hold it from the start, and puts their pieces that ride on it onto it.
void LinkActionPropsToPet(eng::Transform* props, eng::GameObject* petRoot);

// The parrot's idle flights on its yard model: the component the idle
// clips call and its two paths, which move with the model's anchor.
void BuildParrotIdleFlights(eng::GameObject* model, eng::Transform* petRoot, PlayerAniController* pet);
