/*
 * Passes the board controller's display calls on to the scene's widgets, each of which reads the
 * shared level state for itself. Monster reactions are the exception: their object is looked up by
 * name at each call, and the game type decides which driver gets the reaction. LevelBuilt prepares
 * everything that depends on the new level, so the level's type and number must be set before it
 * runs.
 */
#include "game/bubble/displays/level_displays.h"

#include "engine/core/game_object.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/displays/monsters.h"

namespace bubble {

void LevelDisplays::ChangeProgressBar() {
    if (p_change) p_change->ChangeProgressBar();
}
void LevelDisplays::GiveStar() {
    if (starFlySet) starFlySet->GiveStar();
}
void LevelDisplays::ResetStars() {
    if (starFlySet) starFlySet->Reset();
}
void LevelDisplays::ChangeNumLabel() {
    if (n_change) n_change->ChangeNumLabel();
}
void LevelDisplays::ChangeTextnum() {
    if (p_clour) p_clour->ChangeTextnum();
    if (p_clean) p_clean->ChangeTextnum();
}
void LevelDisplays::RewardSetValue(int streak) {
    if (rewardChangeScri) rewardChangeScri->setValue(streak);
}
void LevelDisplays::DecreaseReward() {
    if (rewardChangeScri) rewardChangeScri->decreaseReaward();
}
// With no streak bar the answer is true, as if the bar had already moved out.
bool LevelDisplays::RewardMoveOut() const { return !rewardChangeScri || rewardChangeScri->moveOut; }
void LevelDisplays::ChangeTargetIcon() {
    if (levelTarget) levelTarget->changgeAcivae();
}

void LevelDisplays::MonsterHappy() {
    eng::GameObject* ac = eng::GameObject::Find("monsterAC");
    if (!ac) return;
    // The type alone picks the branch: on a rotating level an object without the big driver gets
    // no reaction, even if it carries the drop driver.
    if (CommonDataBubble::current_game_type == BubbleGameType::RotatingMonster) {
        if (auto* big = ac->GetComponent<BigMonsterAnimMashineController>()) big->happy();
    } else if (auto* drop = ac->GetComponent<MonsterAnimMashineController>()) {
        drop->happy();
    }
}

void LevelDisplays::MonsterScared() {
    eng::GameObject* ac = eng::GameObject::Find("monsterAC");
    if (!ac) return;
    if (CommonDataBubble::current_game_type == BubbleGameType::RotatingMonster) {
        if (auto* big = ac->GetComponent<BigMonsterAnimMashineController>()) big->scared();
    } else if (auto* drop = ac->GetComponent<MonsterAnimMashineController>()) {
        drop->scared();
    }
}

void LevelDisplays::LevelBuilt() {
    // Levels change inside one scene visit: what depends on the level's
    // type or number is chosen again for each.
    if (modelShow) modelShow->ChooseForLevel();
    if (n_change) n_change->ChooseForLevel();
    if (startPanel) {
        startPanel->gameObject()->SetActive(true);
        // Called outright so the number and stars are refreshed even if the panel was already
        // active.
        startPanel->SetStarState();
        startPanel->setTargetType(CommonDataBubble::current_game_type);
        // These two flags mark the panel as open and play as held; buttonplayclose sets both back.
        // Without a start panel they are left as they were.
        CommonDataBubble::UI_panel_show = true;
        CommonDataBubble::menulayer_iscanplay = false;
    }
    if (guide) guide->initPanelData();
}

}  // namespace bubble
