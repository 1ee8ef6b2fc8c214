// Dents, smoke and fire for a drivable car's body object.
#pragma once

namespace eng {
class AudioSource;
class GameObject;
class MeshFilter;
}  // namespace eng

// Adds the deformer, the damage effect, its "EffectPos" over the bonnet and a
// looping fire sound to the body. The dents go into `mesh`, or into the
// body's own mesh holder when none is given.
void AddCarDamage(eng::GameObject* body, float effectHeight, eng::MeshFilter* mesh = nullptr);
