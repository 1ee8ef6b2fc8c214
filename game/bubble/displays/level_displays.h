// LevelDisplays: the scene's displays behind the board controller's
// BoardDisplays calls: the score bar and stars, the goal icon and counter,
// the booster counters, the combo streak bar, the mode display, the start
// panel, the tutorial and the monsters' reactions. A missing piece is
// skipped.
#pragma once

#include "engine/core/ptr.h"
#include "game/bubble/board/controller/board_displays.h"
#include "game/bubble/displays/goal_counters.h"
#include "game/bubble/displays/level_panels.h"
#include "game/bubble/displays/panel_guide.h"
#include "game/bubble/displays/score_bar.h"
#include "game/bubble/displays/streak_bar.h"

namespace bubble {

class LevelDisplays : public BoardDisplays {
public:
    eng::Ptr<ProgressChange> p_change;
    eng::Ptr<starManager> starFlySet;
    eng::Ptr<numChanged> n_change;
    eng::Ptr<Propsscript> p_clour, p_clean;
    eng::Ptr<target> levelTarget;
    eng::Ptr<RewardProgress> rewardChangeScri;
    eng::Ptr<ModelShow> modelShow;
    eng::Ptr<playStarEffect> startPanel;
    eng::Ptr<PanelGuide> guide;

    void ChangeProgressBar() override;
    void GiveStar() override;
    void ResetStars() override;
    void ChangeNumLabel() override;
    void ChangeTextnum() override;
    void RewardSetValue(int streak) override;
    void DecreaseReward() override;
    bool RewardMoveOut() const override;
    void ChangeTargetIcon() override;
    void MonsterHappy() override;
    void MonsterScared() override;
    void LevelBuilt() override;
};

}  // namespace bubble
