/*
 * Copies the target's position plus the offset while the renderer is visible.
 */
#include "game/walk/rides/follow.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

void Follow::OnUpdate() {
    if (!Target || !rend || !rend->isVisible()) return;
    SetVec = Target->position() + Offset;
    transform()->SetPosition(SetVec);
}
