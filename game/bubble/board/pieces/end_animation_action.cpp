/*
 * Hides its own object when closeAnimationPanel is called, testing the Image cached in OnStart, so
 * a missing, inactive or disabled Image makes the call do nothing.
 */
#include "game/bubble/board/pieces/end_animation_action.h"

#include "engine/core/game_object.h"

namespace bubble {

PG_METHODS(EndAnimationAction) { PG_METHOD(EndAnimationAction, closeAnimationPanel); }

void EndAnimationAction::OnStart() { parentImage = GetComponent<eng::Image>(); }

void EndAnimationAction::closeAnimationPanel() {
    if (parentImage && parentImage->isActiveAndEnabled()) gameObject()->SetActive(false);
}

}  // namespace bubble
