/*
 * Sets a ball at one end of a path and tweens it to the other.
 */
#include "game/bubble/displays/bullpath.h"

#include "engine/tween/tweens.h"

namespace bubble {

void bullpath::move(eng::GameObject* ball, int type) {
    if (!ball || (type != 1 && type != 2)) return;
    eng::Transform* t = ball->transform();
    const glm::vec3 from = type == 1 ? holder : launch;
    const glm::vec3 to = type == 1 ? launch : holder;
    // An earlier move must end first, or two tweens would pull the ball at once.
    eng::tween::Kill(t);
    // The ends supply x and y only; the ball keeps its own depth.
    t->SetPosition({from.x, from.y, t->position().z});
    eng::tween::Move(t, {to.x, to.y, t->position().z}, kDuration).SetEase(eng::Ease::OutQuad);
}

}  // namespace bubble
