// Sprite_Animation: the shooter character beside the launcher. Its opening
// loads the first shot a second after the level build; its three throws
// release the shot; it plays the win, fail and five-streak sounds.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace bubble {

class BubbleManager;

class Sprite_Animation : public eng::Component {
    PG_COMPONENT(Sprite_Animation, eng::Component)

public:
    using Clip = std::shared_ptr<eng::AudioClip>;
    Clip clip_faild, clip_idle1, clip_left, clip_middle, clip_right, clip_win;
    eng::Ptr<BubbleManager> bullemanage;
    bool _begin = false;

    void OnStart() override;
    void Shoot_begin();
    void SHOOT_AIN_BEGIN();
    void Shoot_left();
    void Shoot_middle();
    void Shoot_right();
    void Shoot_Five();
    void Shoot_win();
    void Shoot_faild();

private:
    BubbleManager* Board();
    void Throw(const Clip& clip, float lean);
};

}  // namespace bubble
