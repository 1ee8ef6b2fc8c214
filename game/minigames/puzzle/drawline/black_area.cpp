/*
 * Drives the dark overlay through one animator shared by static functions, so callers need no
 * instance; until an overlay has stored its animator, Show and Hide do nothing.
 */
#include "game/minigames/puzzle/drawline/black_area.h"

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "game/minigames/puzzle/drawline/dialog_animation.h"

namespace GameDrawLine {

namespace {
const bool kResetRegistered = eng::RegisterRunStaticReset([] { BlackArea::blackAreaAnimator = nullptr; });
}

void BlackArea::OnCreate() {
    if (!blackAreaAnimator) blackAreaAnimator = GetComponent<eng::Animator>();
}

void BlackArea::Show() { RaiseParameter(blackAreaAnimator.get(), "Running"); }

void BlackArea::Hide() { LowerParameter(blackAreaAnimator.get(), "Running"); }

}  // namespace GameDrawLine
