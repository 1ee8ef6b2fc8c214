// The reach of a cold eruption (kinds 41 to 45), the same on the main board
// and on the moving boards; each board decides what the cells it reaches do.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/bubble/board/model/grid_index.h"

namespace bubble {

struct ColdFlight {
    const char* name;  // the puff's template
    glm::vec3 to;
};

struct ColdEruptionReach {
    // One or two directions, nearest cell first, without the eruption's own cell.
    std::vector<std::vector<Index>> lines;
    std::vector<ColdFlight> flights;
};

// Empty for a kind that is no cold eruption; `at` is where the eruption stands.
ColdEruptionReach ColdEruptionReachOf(Index eruption, int kind, const glm::vec3& at);

// The puffs fly off from `at` and go.
void LaunchColdFlights(const std::vector<ColdFlight>& flights, const glm::vec3& at);

}  // namespace bubble
