// The walk scene's world as build data, in placeholder shapes: the ground
// with its paths, buildings, the lake, the basketball court, the soccer
// pitch, the ferris wheel, the machines' parking places, the fire spots, and
// the two tasks (the dumpster with its rocks, the place with its crate).
// Every place carries a navigation target and a sign.
#pragma once

#include <glm/glm.hpp>

// Where the pet starts, facing +z.
inline constexpr glm::vec3 kWalkStart{0.0f, 0.05f, -6.0f};

void BuildWalkWorld();
