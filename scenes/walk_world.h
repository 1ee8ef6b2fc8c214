// The walk scene's world as build data, in placeholder shapes: the ground
// with its paths, buildings, the lake, the basketball court, the soccer
// pitch, the ferris wheel, the machines' parking places, the fire spots, and
// the two tasks (the dumpster with its rocks, the place with its crate).
// Every place carries a navigation target and a sign.
#pragma once

#include <glm/glm.hpp>

// Where the pet starts, facing +z: at the park's south end, with every
// place ahead of it and none in its way.
inline constexpr glm::vec3 kWalkStart{20.0f, 0.05f, -62.0f};

// The pool is sunk into the ground, deeper than the pet is tall: the pet
// walks down its ramp until it floats.
inline constexpr glm::vec3 kPoolCentre{32.0f, 0.0f, -30.0f};
inline constexpr float kPoolHalfSize = 9.0f;
inline constexpr float kPoolFloorY = -5.0f;
inline constexpr float kPoolSurfaceY = -0.3f;

// Where the fires burn, on scorched patches at the place "Fires".
inline constexpr glm::vec3 kFireSpots[3] = {{-40.0f, 0.0f, 40.0f}, {-34.0f, 0.0f, 44.0f}, {-45.0f, 0.0f, 46.0f}};

class JPWater;

// Returns the pool, whose camera the scene sets once it has one.
JPWater* BuildWalkWorld();
