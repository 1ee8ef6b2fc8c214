// The dress room's coat picker: a coat on the dress-room pet and the arrow
// buttons, the name label and the wear button that choose its colour.
#pragma once

namespace eng {
class GameObject;
class Renderer;
}  // namespace eng
class PlayerDressUp;

// Puts the coat on a dress-room pet figure; returns the figure.
eng::GameObject* AddDressCoat(eng::GameObject* figure);
// The coat of a figure, or null.
eng::Renderer* DressCoat(eng::GameObject* figure);

// The picker of the coat on the pet under `dressRoom`, with its controls
// under `panel` (the dress room's common panel). Null without a coated pet.
PlayerDressUp* BuildDressPicker(eng::GameObject* dressRoom, eng::GameObject* panel);
