/*
 * Opens and closes a dialog together with the overlay behind it. The dialog uses two opposite
 * parameters, and each call lowers one before raising the other, so the state machine is not given
 * both at once.
 */
#include "game/minigames/puzzle/drawline/confirm_dialog.h"

#include "engine/core/game_object.h"
#include "game/minigames/puzzle/drawline/dialog_animation.h"

namespace GameDrawLine {

PG_METHODS(ConfirmDialog) {
    PG_METHOD(ConfirmDialog, Show);
    PG_METHOD(ConfirmDialog, Hide);
}

void ConfirmDialog::OnStart() {
    if (!animator) animator = GetComponent<eng::Animator>();
    // If no overlay is found the pointer stays null, which the parameter helpers ignore.
    if (!blackAreaAnimator)
        if (eng::GameObject* overlay = eng::GameObject::Find(kOverlayName))
            blackAreaAnimator = overlay->GetComponent<eng::Animator>();
}

void ConfirmDialog::Show() {
    RaiseParameter(blackAreaAnimator.get(), "Running");
    LowerParameter(animator.get(), "Off");
    RaiseParameter(animator.get(), "On");
}

void ConfirmDialog::Hide() {
    LowerParameter(blackAreaAnimator.get(), "Running");
    LowerParameter(animator.get(), "On");
    RaiseParameter(animator.get(), "Off");
}

}  // namespace GameDrawLine
