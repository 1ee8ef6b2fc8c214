// A yes / no dialog over the dark overlay "BlackArea", both opened and closed
// through their animation state machines.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace GameDrawLine {

class ConfirmDialog : public eng::Component {
    PG_COMPONENT(ConfirmDialog, eng::Component)
public:
    static constexpr const char* kOverlayName = "BlackArea";

    eng::Ptr<eng::Animator> animator;
    eng::Ptr<eng::Animator> blackAreaAnimator;

    void Show();
    void Hide();

    void OnStart() override;
};

}  // namespace GameDrawLine
