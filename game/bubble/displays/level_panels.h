// The level start panel with its saved stars and goal picture, the level
// number labels, the swaying decoration and the mode display (the timer or
// the other level information).
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_tweener.h"

namespace bubble {

// The resource path of a game type's goal picture, empty for none.
std::string GoalPicturePath(int gameType);

// playStarEffect: the level start panel.
class playStarEffect : public eng::Component {
    PG_COMPONENT(playStarEffect, eng::Component)
public:
    using Clip = std::shared_ptr<eng::AudioClip>;
    eng::Ptr<eng::GameObject> winStarLeft, winStarMiddle, winStarRight;
    int winStarNum = 0;
    eng::Ptr<eng::UILabel> stageNum;
    eng::Ptr<eng::GameObject> panelBg;
    eng::Ptr<eng::GameObject> TempType;
    glm::vec3 positionSet{0.0f, 40.0f, 0.0f};
    Clip btn_click, dialog_show;

    void OnEnable() override { SetStarState(); }
    void SetStarState();
    void setTargetType(int type);
    void ClosePlayPanel();
    void buttonplayclose();
};

// ShowLevel: a label of the current level number.
class ShowLevel : public eng::Component {
    PG_COMPONENT(ShowLevel, eng::Component)
public:
    eng::Ptr<eng::UILabel> stageNum;
    void OnEnable() override;
};

// LevelEffect: sways its object now and then.
class LevelEffect : public eng::Component {
    PG_COMPONENT(LevelEffect, eng::Component)
public:
    float EffectDuration = 2.0f;
    float repeatRate = 4.0f;
    float minstartDuration = 0.0f, maxstartDuration = 3.0f;
    glm::vec3 rot{0.0f, 0.0f, 45.0f};
    eng::Ptr<eng::TweenRotation> comp;

    void OnStart() override;
    void Burst();
    void StopSway();
};

// ModelShow: the timer in game type 1, nothing in type 6, the other
// display elsewhere; chosen again for every level.
class ModelShow : public eng::Component {
    PG_COMPONENT(ModelShow, eng::Component)
public:
    eng::Ptr<eng::GameObject> time_gameobj, other_gamobj;

    void OnStart() override { Invoke("ChooseForLevel", 0.3f); }
    void ChooseForLevel();
};

// ModelTime: hides its own object at the end of its scale tweener.
class ModelTime : public eng::Component {
    PG_COMPONENT(ModelTime, eng::Component)
public:
    void TweenScalcomplete() { gameObject()->SetActive(false); }
};

}  // namespace bubble
