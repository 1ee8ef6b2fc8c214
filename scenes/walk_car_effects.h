// Dents, smoke and fire for a drivable car's body object.
#pragma once

#include <glm/vec3.hpp>

#include "engine/render/mesh.h"

namespace eng {
class AudioSource;
class GameObject;
class MeshFilter;
}  // namespace eng

// Adds the deformer, the damage effect, its "EffectPos" over the bonnet and a
// looping fire sound to the body. The dents go into `mesh`, or into the
// body's own mesh holder when none is given.
void AddCarDamage(eng::GameObject* body, float effectHeight, eng::MeshFilter* mesh = nullptr);

// A box hull `size` metres across, centred on its origin, each face a grid of
// cells about `cell` metres wide, so a dent moves the vertices near the hit
// and not whole corners of the body.
eng::MeshPtr DentableHull(glm::vec3 size, float cell);
