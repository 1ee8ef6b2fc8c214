// The kitchen's feeding corner: the mouth zone at the pet's mouth, the three
// food slots in front of it with their count badges, the carousel arrows
// and the empty-stock sign.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class MouseZoon;

MouseZoon* BuildKitchenFeeding(eng::Transform* room, eng::GameObject* petRoot);
