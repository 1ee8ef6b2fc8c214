// RewardProgress: the combo streak bar. It slides in after two chains in a
// row, fills in fifths up to the reward ball at five, and drains and slides
// out when the streak breaks or the reward ball is fired. Levels 1 and 2
// never show it.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweener.h"

namespace bubble {

class RewardProgress : public eng::Component {
    PG_COMPONENT(RewardProgress, eng::Component)
public:
    static constexpr float kDrainPerSecond = 0.5f;
    static constexpr float kSlideSeconds = 0.3f;

    bool moveOut = true;
    eng::Ptr<eng::UIProgressBar> pro;
    bool decrease = false;
    eng::Ptr<eng::GameObject> spriteImage;  // the streak number, punched at each step from 3 on
    eng::Ptr<eng::GameObject> smallParticle, bigParticle;
    std::vector<std::string> spriteSet;  // at least 11 sprite names
    eng::Ptr<eng::UISprite> foreSprite, backSprite, streakNumber, streakSprite;
    bool setSpriteType = false;
    eng::Ptr<eng::TweenScale> progressTween;
    // Where the bar stands in view and out of view (local positions): its slide.
    glm::vec3 inPosition{0.0f}, outPosition{0.0f};

    void OnStart() override;
    void OnUpdate() override;
    void setValue(int number);
    void decreaseReaward();
    float fill() const { return pro ? pro->value() : 0.0f; }

private:
    void SetFill(float v);
    void ChooseSprites();
    void SetSprite(const eng::Ptr<eng::UISprite>& widget, size_t entry);
    void Slide(bool in);
    void StopEffects();
};

// cloudMoveControl: the cloud riding on a bubble, with the hits it still takes.
class cloudMoveControl : public eng::Component {
    PG_COMPONENT(cloudMoveControl, eng::Component)
public:
    int lives = 1;
    void DestroySelf();
};

}  // namespace bubble
