// The "well done" dialog with its stars, opened and closed through its
// animation state machine.
#pragma once

#include <memory>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace GameDrawLine {

class AwesomeDialog : public eng::Component {
    PG_COMPONENT(AwesomeDialog, eng::Component)
public:
    enum class StarsNumber { ONE = 0, TWO = 1, THREE = 2 };

    StarsNumber starsNumber = StarsNumber::ONE;
    std::shared_ptr<eng::AudioClip> starSoundEffect;
    eng::Ptr<eng::Animator> awesomeDialogAnimator;

    void Show();
    void Hide();

    void OnCreate() override;
    void OnEnable() override { Hide(); }
};

}  // namespace GameDrawLine
