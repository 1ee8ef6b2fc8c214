/*
 * Draws the level's goal icon, goal counter, booster stocks and score pop. The counter, icon and
 * stock labels hold no running totals: each refresh reads CommonDataBubble or the board's manager
 * again, so a caller changes the shared number first and then asks for a redraw. The score pop is
 * instead handed its number directly. Objects and labels that are not set are skipped.
 */
#include "game/bubble/displays/goal_counters.h"

#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/saved_progress.h"

namespace bubble {

PG_METHODS(numChanged) {
    PG_METHOD(numChanged, ChooseForLevel);
    PG_METHOD(numChanged, ChangeNumLabel);
}

// For example 7 gives "07" and 120 gives "120".
std::string GoalCounterHalf(int n) {
    if (n < 0) return "00";
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

std::string GoalCounterText(int reached, int goal) {
    return GoalCounterHalf(std::min(reached, goal)) + "/" + GoalCounterHalf(goal);
}

std::array<int, 3> ScoreDigits(int num, std::array<int, 3> shown) {
    // 250 splits into 2, 5, 0. For 1000 the earlier digits come back, which keeps setNumber's
    // sprite index within 0 to 9.
    if (num < 0 || num > 999) return shown;
    return {num / 100, (num / 10) % 10, num % 10};
}

void target::changgeAcivae() {
    currentGameType = CommonDataBubble::current_game_type;
    // Types without a row, such as 1 and 6, match nothing, so every icon is hidden.
    const std::pair<int, eng::Ptr<eng::GameObject>*> icons[] = {
        {2, &topTarget}, {3, &saveTarget},  {4, &xhuanzhuanTarget}, {5, &diaoluoTarget},
        {7, &energy},    {51, &diaoluoTiger}, {52, &diaoluoDragon}};
    // The previous level's icon goes: a level shows its own goal only.
    for (const auto& [type, icon] : icons)
        if (*icon) (*icon)->SetActive(type == currentGameType);
}

void numChanged::OnCreate() {
    if (eng::GameObject* c = eng::GameObject::FindWithTag("BallController")) BubleManager = c->GetComponent<BubbleManager>();
    if (!BubleManager) eng::Log::Warning("Cannot find 'BubleManager' script");
    if (score && !score_text) score_text = score->GetComponent<eng::UILabel>();
}

void numChanged::OnStart() { Invoke("ChooseForLevel", 0.3f); }

void numChanged::ChooseForLevel() {
    currentGameType = CommonDataBubble::current_game_type;
    setImageVisible(currentGameType != BubbleGameType::Timed && currentGameType != BubbleGameType::Pressure);
    ChangeNumLabel();
}

void numChanged::setImageVisible(bool show) {
    if (score) score->SetActive(show);
}

// Without a manager the counter shows 0 reached. With 12 reached and a goal of 10 the label reads
// "10/10". The text is written even while the score object is hidden.
void numChanged::ChangeNumLabel() {
    const int goal = CommonDataBubble::current_target_quliity;
    const int reached = std::min(BubleManager ? BubleManager->getTargetCurNum() : 0, goal);
    num_string1 = GoalCounterHalf(reached);
    num_string2 = GoalCounterHalf(goal);
    number_1 = goal;
    if (score_text) score_text->text = GoalCounterText(reached, goal);
}

void Propsscript::OnStart() {
    if (!bullemanage01) bullemanage01 = GetComponent<eng::UILabel>();
    if (GameDataManager* data = Singleton<GameDataManager>::Instance()) {
        if (name() == "Image_clour") data->getNumClourBull();
        if (name() == "Image_clean") data->getNumCleanBull();
    }
    ChangeTextnum();
}

// Clamps both shared stocks to 0 before looking at the label, so the correction happens whichever
// booster this object stands for, and even with no label. The object's name then picks the stock
// to show; another name leaves the text alone.
void Propsscript::ChangeTextnum() {
    CommonDataBubble::current_clourbull_num = std::max(CommonDataBubble::current_clourbull_num, 0);
    CommonDataBubble::current_cleanbull_num = std::max(CommonDataBubble::current_cleanbull_num, 0);
    if (!bullemanage01) return;
    if (name() == "Image_clour") bullemanage01->text = std::to_string(CommonDataBubble::current_clourbull_num);
    else if (name() == "Image_clean")
        bullemanage01->text = std::to_string(CommonDataBubble::current_cleanbull_num);
}

void FractionScript::setNumber(int num) {
    // Keeps the raw number even when the digits stay: after 250, a call with 1000 stores 1000 and
    // still shows 250.
    fraction_num = num;
    digits = ScoreDigits(num, digits);
    const eng::Ptr<eng::SpriteRenderer>* places[3] = {&bullemanage01, &bullemanage02, &bullemanage03};
    for (int i = 0; i < 3; ++i)
        if (*places[i]) (*places[i])->sprite = sprite_array[static_cast<size_t>(digits[static_cast<size_t>(i)])];
    eng::Transform* t = transform();
    // The target is relative to the present height, so another call rises from wherever the pop is
    // by then.
    eng::tween::MoveY(t, t->position().y + 80.0f, 0.5f, true).SetEase(eng::Ease::Linear);
}

}  // namespace bubble
