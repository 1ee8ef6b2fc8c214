/*
 * Works out from an eruption's cell and kind which cells it reaches and which puffs show it, and
 * flies those puffs. No board is touched here. The cells are not clipped, so an eruption in column
 * 1 also names columns -1 and -2, and the caller has to check them.
 */
#include "game/bubble/board/controller/cold_eruption.h"

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/tween/tweens.h"

namespace bubble {

ColdEruptionReach ColdEruptionReachOf(Index e, int kind, const glm::vec3& at) {
    const int r = e.row, c = e.col;
    const bool odd = (r & 1) != 0;
    const std::vector<Index> left{{r, c - 1}, {r, c - 2}, {r, c - 3}};
    const std::vector<Index> right{{r, c + 1}, {r, c + 2}, {r, c + 3}};
    const ColdFlight toLeft{"PlaySpecial/right", at + glm::vec3(-120, 0, 0)};
    const ColdFlight toRight{"PlaySpecial/left", at + glm::vec3(120, 0, 0)};
    switch (kind) {
        case 41: return {{left}, {toLeft}};
        case 42: return {{right}, {toRight}};
        case 43: return {{right, left}, {toLeft, toRight}};
        // Odd rows sit half a cell to the right, so the climbing lines depend on parity: from
        // (5,4) the cells are (4,4), (3,3), (2,3), from (4,4) they are (3,3), (2,3), (1,2).
        case 44:
            return {{odd ? std::vector<Index>{{r - 1, c}, {r - 2, c - 1}, {r - 3, c - 1}}
                         : std::vector<Index>{{r - 1, c - 1}, {r - 2, c - 1}, {r - 3, c - 2}}},
                    {{"PlaySpecial/rightToLeft", {at.x - 80, at.y + 160, 0}}}};
        case 45:
            return {{odd ? std::vector<Index>{{r - 1, c + 1}, {r - 2, c + 1}, {r - 3, c + 2}}
                         : std::vector<Index>{{r - 1, c}, {r - 2, c + 1}, {r - 3, c + 1}}},
                    {{"PlaySpecial/leftToRight", {at.x + 80, at.y + 160, 0}}}};
        default: return {};
    }
}

void LaunchColdFlights(const std::vector<ColdFlight>& flights, const glm::vec3& at) {
    for (const ColdFlight& f : flights) {
        if (!eng::Templates::Has(f.name)) continue;
        eng::GameObject* cold = eng::Instantiate(f.name, at);
        if (!cold) continue;
        eng::tween::Move(cold->transform(), f.to, 0.2f);
        // Slightly longer than the 0.2 s move, so the puff arrives before it goes.
        eng::Destroy(cold, 0.21f);
    }
}

}  // namespace bubble
