// The dress room's coat picker: a coat on the dress-room pet and the arrow
// buttons, the name label and the wear button that choose its colour.
#pragma once

namespace eng {
class GameObject;
}  // namespace eng
class PlayerDressUp;

// The coat goes on the pet under `dressRoom`; the controls under `panel`
// (the dress room's common panel). Null without a pet in the room.
PlayerDressUp* BuildDressPicker(eng::GameObject* dressRoom, eng::GameObject* panel);
