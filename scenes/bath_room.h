// The bathroom's care corner: the toilet booth with its door, the sponge and
// the shower on the "Wash" layer, the soap bubbles, the tap targets "Wall",
// "Floor", "Door" and "Toilet", and the room controller with its
// tap-to-look. The room is seen from the pet's side, so the shower sweeps
// across the pet in world z.
#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class BathRoomControl;

// `layout` is the room's turned frame (the pet faces its -z); `petRoot` the
// bath pet model under it.
BathRoomControl* BuildBathCare(eng::Transform* room, eng::Transform* layout, eng::GameObject* petRoot);

// The bath pet model's own parts: its stand, toilet and walk-end points,
// its audio child, the washable body and the look parts.
void AddBathPetParts(eng::Transform* root, eng::Transform* model, eng::Transform* head);
// A pet model's look: the pin "PunchPin" and the aim solver on the model.
void AddLookParts(eng::Transform* root, eng::Transform* model, eng::Transform* head);
