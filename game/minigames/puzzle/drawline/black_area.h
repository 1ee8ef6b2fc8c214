// The dark overlay shown while the next level loads.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace GameDrawLine {

class BlackArea : public eng::Component {
    PG_COMPONENT(BlackArea, eng::Component)
public:
    static inline eng::Ptr<eng::Animator> blackAreaAnimator;

    static void Show();
    static void Hide();

    void OnCreate() override;
    void OnEnable() override { Hide(); }
};

}  // namespace GameDrawLine
