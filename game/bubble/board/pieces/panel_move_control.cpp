/*
 * Clamps the panel's local height every frame, with or without a scroll rect, and stops the scroll
 * at a limit so its remaining motion doesn't carry the panel out again.
 */
#include "game/bubble/board/pieces/panel_move_control.h"

#include "engine/core/game_object.h"

namespace bubble {

void PanelMoveControl::OnStart() { rect = GetComponent<eng::ScrollRect>(); }

void PanelMoveControl::MobileUpdate() {
    glm::vec3 p = transform()->localPosition();
    if (p.y > kTop) {
        if (rect) rect->StopMovement();
        p.y = kTop;
        transform()->SetLocalPosition(p);
    }
    if (p.y < kBottom) {
        if (rect) rect->StopMovement();
        p.y = kBottom;
        transform()->SetLocalPosition(p);
    }
}

}  // namespace bubble
