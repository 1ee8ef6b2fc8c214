// The chick beside the launcher: when its give event fires it gives one
// extra shot with a chance of one in three, through a plus-one figure that
// adds the shot when its own animation ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"

namespace bubble {

class BubbleManager;

class PetChickControl : public eng::Component {
    PG_COMPONENT(PetChickControl, eng::Component)
public:
    using Clip = std::shared_ptr<eng::AudioClip>;
    Clip clip1, clip2;
    int ani_tag = 0;  // 0 rest, 1 giving
    std::string numberChick;  // template of the plus-one figure
    std::string particle;     // template of the hop's burst
    std::vector<glm::vec3> path;
    // Looks of the two animation codes.
    eng::Ptr<eng::GameObject> restLook, giveLook;
    // Seconds between two pecks; 0: none. A peck is a give event only while
    // the level is being played: from the first shot until it is won or lost,
    // and not while paused, so no shot arrives over the start panel.
    float giveEvery = 0.0f;
    eng::Ptr<BubbleManager> board;

    void OnStart() override;

    // True when this event gave a shot.
    bool GiveBubble();
    // The peck animation's event: a give event while in play.
    bool Peck();
    void changeAni();
    void playPartical();
    void OnMouseUpAsButton() override { playPartical(); }

    void Hop();  // the move along the path, after the burst

private:
    void SetAni(int tag);
};

// NumberChick: the plus-one figure; its animation's end adds the shot.
class NumberChick : public eng::Component {
    PG_COMPONENT(NumberChick, eng::Component)
public:
    static constexpr float kFlySeconds = 0.8f;
    eng::Ptr<BubbleManager> bullmanager;

    void OnStart() override;
    void setNumber();
};

}  // namespace bubble
