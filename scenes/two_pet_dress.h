// The dress room of the puppy-and-chick edition: the chick stands beside
// the puppy as a second dress figure, and a tap picks which one is dressed.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

inline constexpr const char* kSecondDressPet = "Chick";
inline constexpr const char* kSecondDressAnchor = "PetPos2";

// Puts the chick beside the room's first figure; both get a ring that shows which one is dressed.
void BuildSecondDressPet(eng::Transform* room, eng::GameObject* first);
