/*
 * Fills the level start panel, the level number label, the mode display and a decoration that
 * sways at intervals. The start panel takes its number and stars from the shared level state and
 * saved progress, and owns one goal picture at a time, built from a template. Its play button
 * closes the panel and hands the game back to the player through two shared flags.
 */
#include "game/bubble/displays/level_panels.h"

#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/saved_progress.h"

namespace bubble {

PG_METHODS(playStarEffect) {
    PG_METHOD(playStarEffect, SetStarState);
    PG_METHOD(playStarEffect, setTargetType);
    PG_METHOD(playStarEffect, ClosePlayPanel);
    PG_METHOD(playStarEffect, buttonplayclose);
}
PG_METHODS(LevelEffect) {
    PG_METHOD(LevelEffect, Burst);
    PG_METHOD(LevelEffect, StopSway);
}
PG_METHODS(ModelShow) { PG_METHOD(ModelShow, ChooseForLevel); }
PG_METHODS(ModelTime) { PG_METHOD(ModelTime, TweenScalcomplete); }

// Type 4 gives "PanelPlay/Type4"; type 8 gives an empty path, which setTargetType treats as no
// picture.
std::string GoalPicturePath(int t) {
    if ((t >= 1 && t <= 7) || t == 51 || t == 52) return "PanelPlay/Type" + std::to_string(t);
    return {};
}

void playStarEffect::SetStarState() {
    if (stageNum) stageNum->text = std::to_string(CommonDataBubble::level_number);
    GameDataManager* data = Singleton<GameDataManager>::Instance();
    // No saved data counts as 0 stars.
    winStarNum = data ? data->getLevelStar(CommonDataBubble::level_number) : 0;
    const eng::Ptr<eng::GameObject>* stars[3] = {&winStarLeft, &winStarMiddle, &winStarRight};
    // Each star is set on or off, so stars from an earlier level disappear. With 2 stars the left
    // and middle show and the right is hidden.
    for (int i = 0; i < 3; ++i)
        if (*stars[i]) (*stars[i])->SetActive(i < winStarNum);
}

void playStarEffect::setTargetType(int type) {
    // The old picture goes before the new path is checked, so a type without a picture or template
    // leaves the panel empty and not with the last level's goal.
    if (TempType) eng::Destroy(TempType.get());
    TempType.reset();
    const std::string path = GoalPicturePath(type);
    if (path.empty() || !eng::Templates::Has(path)) return;
    eng::GameObject* pic = eng::Instantiate(path, transform());
    if (!pic) return;
    positionSet = {0.0f, 40.0f, 0.0f};
    pic->transform()->SetLocalScale(glm::vec3(1.0f));
    pic->transform()->SetLocalPosition(positionSet);
    TempType = pic;
}

void playStarEffect::ClosePlayPanel() {
    if (TempType) eng::Destroy(TempType.get());
    TempType.reset();
    gameObject()->SetActive(false);
}

void playStarEffect::buttonplayclose() {
    PlayBubbleSound(btn_click);
    PlayBubbleSound(dialog_show);
    if (panelBg) panelBg->SetActive(false);
    // Undoes the hold that LevelDisplays::LevelBuilt put on play. ClosePlayPanel alone hides the
    // panel but leaves these flags untouched.
    CommonDataBubble::UI_panel_show = false;
    CommonDataBubble::menulayer_iscanplay = true;
    ClosePlayPanel();
}

void ShowLevel::OnEnable() {
    if (!stageNum) stageNum = GetComponent<eng::UILabel>();
    if (stageNum) stageNum->text = std::to_string(CommonDataBubble::level_number);
}

void LevelEffect::OnStart() {
    if (!comp) comp = gameObject()->AddComponent<eng::TweenRotation>();
    comp->duration = EffectDuration;
    comp->to = rot;
    comp->from = -rot;
    // One swing from -rot to rot takes EffectDuration, so there and back takes twice that, the
    // time Burst lets it run.
    comp->style = eng::UITweener::Style::PingPong;
    // The tweener stays off until the first Burst.
    comp->SetEnabled(false);
    // The period counts the sway itself as well as the rest: with the defaults, 4 + 2 * 2 = 8 s,
    // of which 4 s sway and 4 s rest. The random first delay keeps several decorations from moving
    // in step.
    InvokeRepeating("Burst", eng::Random::Range(minstartDuration, maxstartDuration), repeatRate + 2.0f * EffectDuration);
}

void LevelEffect::Burst() {
    if (comp) comp->SetEnabled(true);
    // StopSway is reached by its name in a string, so a rename must change this too.
    Invoke("StopSway", 2.0f * EffectDuration);
}

void LevelEffect::StopSway() {
    if (comp) comp->SetEnabled(false);
}

void ModelShow::ChooseForLevel() {
    const int t = CommonDataBubble::current_game_type;
    if (time_gameobj) time_gameobj->SetActive(t == BubbleGameType::Timed);
    if (other_gamobj) other_gamobj->SetActive(t != BubbleGameType::Timed && t != BubbleGameType::Pressure);
}

}  // namespace bubble
