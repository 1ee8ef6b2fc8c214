// Dialog and overlay animation parameters that the scene's state machine may
// declare as a bool or as a trigger: raising sets the bool or fires the
// trigger, lowering clears the bool or a trigger not yet consumed.
#pragma once

#include <string>

#include "engine/anim/animator.h"

namespace GameDrawLine {

void RaiseParameter(eng::Animator* animator, const std::string& name);
void LowerParameter(eng::Animator* animator, const std::string& name);

}  // namespace GameDrawLine
