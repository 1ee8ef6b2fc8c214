/*
 * Spawns effectTemplate as a child of the object, at the object's x and y but with
 * starEffectZPosition as z; an empty template makes nothing.
 */
#include "game/minigames/puzzle/drawline/stars_effect.h"

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"

namespace GameDrawLine {

PG_METHODS(StarsEffect) { PG_METHOD(StarsEffect, CreateStarsEffect); }

void StarsEffect::CreateStarsEffect() {
    if (effectTemplate.empty()) return;
    const glm::vec3 at = transform()->position();
    eng::Instantiate(effectTemplate, {at.x, at.y, starEffectZPosition}, glm::quat(1, 0, 0, 0), transform());
}

}  // namespace GameDrawLine
