/*
 * Opens and closes the dialog through its "Running" animation parameter; OnEnable calls Hide, so
 * the dialog is told to close whenever it is enabled.
 */
#include "game/minigames/puzzle/drawline/awesome_dialog.h"

#include "engine/core/game_object.h"
#include "game/minigames/puzzle/drawline/dialog_animation.h"

namespace GameDrawLine {

PG_METHODS(AwesomeDialog) {
    PG_METHOD(AwesomeDialog, Show);
    PG_METHOD(AwesomeDialog, Hide);
}

void AwesomeDialog::OnCreate() {
    if (!awesomeDialogAnimator) awesomeDialogAnimator = GetComponent<eng::Animator>();
}

void AwesomeDialog::Show() { RaiseParameter(awesomeDialogAnimator.get(), "Running"); }

void AwesomeDialog::Hide() {
    // Ends this component's routines so none runs on after closing.
    StopAllRoutines();
    LowerParameter(awesomeDialogAnimator.get(), "Running");
}

}  // namespace GameDrawLine
