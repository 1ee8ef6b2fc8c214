// The walk scene's drivable machines as build data, in placeholder shapes:
// each stands on its parking place with its wheels, lamps, sounds and the
// trigger volume that offers the pet its seat.
#pragma once

void BuildWalkMachines();
