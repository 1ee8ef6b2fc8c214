// Dents, smoke and fire for a drivable car's body object.
#pragma once

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

// Adds the deformer, the damage effect, its "EffectPos" over the bonnet and a
// looping fire sound to the body (which carries the body's mesh holder).
void AddCarDamage(eng::GameObject* body, float effectHeight);
