// The score bar with its three stars, the stars that fly to it during play,
// and the stars of the win panel.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "engine/ui/ui_progress_bar.h"

namespace bubble {

class BubbleManager;

// The bar's fill for a score: 0 without a full-bar score (a level of no
// bubbles), else score / full, at most 1.
float ScoreBarValue(float score, float maxScore);

// The star GiveStar awards for a score: 3, 2 or 1 (the highest one missing
// whose threshold is met, at most one per call), 0 for none. Without a
// full-bar score no star is due.
int StarToAward(float score, float maxScore, bool left, bool middle, bool right);

// ProgressChange: the score bar.
class ProgressChange : public eng::Component {
    PG_COMPONENT(ProgressChange, eng::Component)
public:
    eng::Ptr<eng::UIProgressBar> pao_slider;
    float current_value = 0.0f;

    void OnStart() override;
    void ChangeProgressBar();
};

// starManager: awards the in-play stars; each flies to the bar.
class starManager : public eng::Component {
    PG_COMPONENT(starManager, eng::Component)
public:
    bool leftobj = false, middleobj = false, rightobj = false;
    // Templates of the flying stars (template paths).
    std::string starLeftMove, starMiddleMove, starRightMove;

    void OnCreate() override { Reset(); }
    void Reset() { leftobj = middleobj = rightobj = false; }
    void GiveStar();
};

// One flying star: grows, shrinks onto the bar, then lights that star.
class starmove : public eng::Component {
    PG_COMPONENT(starmove, eng::Component)
public:
    static constexpr float kStepSeconds = 1.0f;
    eng::Ptr<BubbleManager> BubleManager;
    glm::vec3 setVector{1.0f};
    // The bar's star it flies to (world position) and the path's duration.
    glm::vec3 barPoint{0.0f};
    eng::Ptr<eng::GameObject> parent;  // destroyed at the end; own object when none

    virtual int StarNumber() const = 0;
    void OnStart() override;

private:
    void Grown();
    void Arrived();
};

class starmoveLeft : public starmove {
    PG_COMPONENT(starmoveLeft, starmove)
public:
    int StarNumber() const override { return 1; }
};
class starmoveMiddle : public starmove {
    PG_COMPONENT(starmoveMiddle, starmove)
public:
    int StarNumber() const override { return 2; }
};
class starmoveRight : public starmove {
    PG_COMPONENT(starmoveRight, starmove)
public:
    int StarNumber() const override { return 3; }
};

// winStarEffect: the win panel's stars, one after another.
class winStarEffect : public eng::Component {
    PG_COMPONENT(winStarEffect, eng::Component)
public:
    using Clip = std::shared_ptr<eng::AudioClip>;
    eng::Ptr<eng::GameObject> winStarLeft, winStarMiddle, winStarRight;
    int winStarNum = 0;
    float dealy = 0.4f;
    Clip one1, one2, one3;

    void OnUpdate() override;
    eng::Routine ShowStars();

private:
    void ShowOne(const eng::Ptr<eng::GameObject>& star, const Clip& clip);
    void HideAll();
};

}  // namespace bubble
