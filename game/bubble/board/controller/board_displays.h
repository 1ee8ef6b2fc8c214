// What the board controller tells the level displays of the other
// bubble-shooter subsystem: the score bar, the stars, the goal counter, the
// booster counters, the combo streak bar, the goal icon, the monsters, the
// start panel and the tutorial. Each call does nothing by default; the
// scene installs the real displays. The shot path (bullpath) and the
// tutorial flags are not here: the controller has them.
#pragma once

namespace bubble {

class BoardDisplays {
public:
    virtual ~BoardDisplays() = default;

    virtual void ChangeProgressBar() {}     // score bar: score over the full-star score
    virtual void GiveStar() {}              // at most one flying star per call
    virtual void ResetStars() {}            // at every level build
    virtual void ChangeNumLabel() {}        // goal counter
    virtual void ChangeTextnum() {}         // booster stock counters
    virtual void RewardSetValue(int /*streak*/) {}  // combo streak bar
    virtual void DecreaseReward() {}
    virtual bool RewardMoveOut() const { return false; }  // the bar is off screen
    virtual void ChangeTargetIcon() {}      // goal icon of the game type
    virtual void MonsterHappy() {}          // the monster of types 4, 5, 51, 52
    virtual void MonsterScared() {}
    // At the end of every level build: what the level's type and number choose.
    virtual void LevelBuilt() {}
};

}  // namespace bubble
