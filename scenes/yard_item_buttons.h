// The yard's extras: its Christmas dressing with the fireworks over it, the
// hit-ball court, and the panel's drag, ball, fireworks and hit-ball
// buttons with their unlock panels, guide, bars and reward panel.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class UIOutDoor;

// The Christmas dressing under the yard room `yard` (off until the yard's
// theme item is chosen) and the hit-ball court for the pet under `petRoot`.
void BuildYardChristmas(eng::Transform* yard);

// The item buttons on the yard panel's common part `common`; the yard's five
// trick buttons there become the play items' action row.
void BuildYardItemButtons(UIOutDoor* panel, eng::GameObject* common, eng::GameObject* yardRoom);
