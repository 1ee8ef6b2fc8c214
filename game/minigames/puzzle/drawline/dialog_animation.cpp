/*
 * Hides from callers whether an animation parameter is a bool or a trigger: both functions look up
 * its declared type on each call and use the matching setter. A null animator is ignored.
 */
#include "game/minigames/puzzle/drawline/dialog_animation.h"

namespace GameDrawLine {
namespace {

// An undeclared name gives false, so the callers treat it as a bool.
bool IsTrigger(const eng::Animator& animator, const std::string& name) {
    for (int i = 0; i < animator.parameterCount(); ++i) {
        const eng::AnimatorControllerParameter p = animator.GetParameter(i);
        if (p.name == name) return p.type == eng::AnimatorControllerParameterType::Trigger;
    }
    return false;
}

}  // namespace

void RaiseParameter(eng::Animator* animator, const std::string& name) {
    if (!animator) return;
    if (IsTrigger(*animator, name)) {
        animator->SetTrigger(name);
    } else {
        animator->SetBool(name, true);
    }
}

void LowerParameter(eng::Animator* animator, const std::string& name) {
    if (!animator) return;
    if (IsTrigger(*animator, name)) {
        animator->ResetTrigger(name);
    } else {
        animator->SetBool(name, false);
    }
}

}  // namespace GameDrawLine
