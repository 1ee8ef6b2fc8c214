/*
 * Moves the paddle to the held pointer's x, taken on the plane at the paddle's own height and
 * clamped to ±freedom.
 */
#include "game/minigames/puzzle/gamebreak/paddle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/minigames/puzzle/gamebreak/ball.h"

namespace GameBreak {

void Paddle::OnUpdate() {
    if (eng::Input::GetMouseButton(0) && !isFirstTap) {
        glm::vec3 p = transform()->position();
        if (glm::vec3 hit; PointerOnPlane(p.y, hit)) {
            p.x = hit.x;
            if (std::fabs(p.x) > freedom) p.x = std::clamp(p.x, -freedom, freedom);
            transform()->SetPosition(p);
        }
    }
    // Cleared on release rather than on press, so dragging during the first tap moves nothing.
    if (eng::Input::GetMouseButtonUp(0) && isFirstTap) isFirstTap = false;
}

}  // namespace GameBreak
