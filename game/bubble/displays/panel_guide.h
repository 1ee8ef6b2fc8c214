// The tutorial panels: a level of the table opens with its panel every time
// it starts, while the board refuses to aim; four levels follow it with a
// second panel shown once per installation (saved under "guide_Panel_"
// keys), level 5 then gives three colour balls, and level 1 then points a
// finger at the touch zone that must be touched before the first shot.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"

namespace bubble {

class BubbleManager;

// The first panel of a level: its number and whether it shows ImageThree
// (else ImageTwo).
struct GuideStep {
    int panel = 0;
    bool imageThree = false;
};
std::optional<GuideStep> FirstGuidePanel(int level);
// The second panel of levels 3, 9, 301 and 5.
std::optional<int> SecondGuidePanel(int level);
// "guide_Panel_<n>_edit"; panel 34 is saved as "guide_Panel_34edit".
std::string GuideKey(int panel);
// "PanelGuide/Panel_<n>".
std::string GuidePanelPath(int panel);

class PanelGuide : public eng::Component {
    PG_COMPONENT(PanelGuide, eng::Component)
public:
    using Clip = std::shared_ptr<eng::AudioClip>;
    static constexpr float kGiveWait = 1.0f;
    static constexpr float kGiveFlight = 1.2f;

    eng::Ptr<BubbleManager> manager;
    eng::Ptr<eng::GameObject> ImageTwo, ImageThree, planeGuideBack, planeGuideBackStart, panleGive;
    eng::Ptr<eng::GameObject> aniClick;  // the confirm button, punched on press
    Clip dialog_show;
    eng::Ptr<eng::GameObject> colorBall;
    eng::Ptr<eng::GameObject> TempType;
    bool isFirst = true, isFirstThird = true, forth = true;
    // The object the panels hang under and that is shown and hidden with
    // them; the component's own object when none.
    eng::Ptr<eng::GameObject> root;

    void OnStart() override;
    // The first step for the current level; the board runs it at every level build.
    void initPanelData();
    void Test();
    void ClickTheYes();
    void playSound();
    void complete();

private:
    bool prepared_ = false;  // the first step ran
    eng::GameObject* Root() const { return root ? root.get() : gameObject(); }
    void ShowPanel(int panel);
    void DropPanel();
    void EndTutorial();
    void PlayIn();
    void GiveColourBall();
};

// guideAncion: the pulsing finger of level 1; a pointer over the touch zone
// frees the first touch.
class guideAncion : public eng::Component {
    PG_COMPONENT(guideAncion, eng::Component)
public:
    static constexpr float kPulse = 0.3f;
    eng::Ptr<BubbleManager> manager;
    eng::Ptr<eng::GameObject> fingerTouch;
    float dl = 0.0f;
    bool isSmall = false;
    glm::vec3 start1{0.8f, 0.8f, 1.0f}, end1{1.0f};

    void OnStart() override;
    void OnUpdate() override;
};

// endanim: the level goal panel's end.
class endanim : public eng::Component {
    PG_COMPONENT(endanim, eng::Component)
public:
    eng::Ptr<eng::GameObject> GameTargetPanel;
    eng::Ptr<BubbleManager> manager;
    std::shared_ptr<eng::AudioClip> dialog_show;

    void closeAnimation();
    void playDialogShow();
};

// PanelCloseCall: hides its own object (an animation's end).
class PanelCloseCall : public eng::Component {
    PG_COMPONENT(PanelCloseCall, eng::Component)
public:
    void ClosePlayPanel() { gameObject()->SetActive(false); }
};

}  // namespace bubble
