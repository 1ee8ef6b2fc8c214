/*
 * Turns the global score into the bar's fill and the in-play stars, and shows the final stars on
 * the win panel. GiveStar picks a star, marks it as given and spawns its flying object; that
 * starmove grows, shrinks, lights the star through the manager and destroys itself. The win panel
 * works apart from this: winStarEffect polls a global flag and then runs a timed routine.
 */
#include "game/bubble/displays/score_bar.h"

#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {

PG_METHODS(ProgressChange) { PG_METHOD(ProgressChange, ChangeProgressBar); }

float ScoreBarValue(float score, float maxScore) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values.
    if (!(maxScore > 0.0f)) return 0.0f;
    return std::min(score / maxScore, 1.0f);
}

// With a full bar of 300 the thresholds are 100, 200 and 300. A score of 310 with no stars yet
// gives 3, the next call 2 and the one after 1, so stars that were jumped over are made up on
// later calls.
int StarToAward(float score, float maxScore, bool left, bool middle, bool right) {
    if (!(maxScore > 0.0f)) return 0;
    if (score >= maxScore && !right) return 3;
    if (!middle && score >= (maxScore + maxScore) / 3.0f) return 2;
    if (score >= maxScore / 3.0f && !left) return 1;
    return 0;
}

void ProgressChange::OnStart() { Invoke("ChangeProgressBar", 0.3f); }

void ProgressChange::ChangeProgressBar() {
    current_value = ScoreBarValue(CommonDataBubble::current_Fraction, CommonDataBubble::max_Fraction);
    if (pao_slider) pao_slider->SetValue(current_value);
}

void starManager::GiveStar() {
    const int star = StarToAward(CommonDataBubble::current_Fraction, CommonDataBubble::max_Fraction, leftobj,
                                 middleobj, rightobj);
    // Each case marks its star before the spawn, so the star counts as given even when its
    // template path is empty.
    const std::string* path = nullptr;
    switch (star) {
        case 3: rightobj = true; path = &starRightMove; break;
        case 2: middleobj = true; path = &starMiddleMove; break;
        case 1: leftobj = true; path = &starLeftMove; break;
        default: return;
    }
    if (!path->empty()) eng::Instantiate(*path, glm::vec3(0.0f));
}

void starmove::OnStart() {
    if (eng::GameObject* c = eng::GameObject::FindWithTag("BallController")) BubleManager = c->GetComponent<BubbleManager>();
    if (!parent) parent = gameObject();
    eng::Transform* t = transform();
    // The path: from where the star appears to its place on the bar.
    const glm::vec3 from = t->position();
    // The midpoint is pushed 60 left and 80 up to bend the path: from (0, 0) to (200, 400) it is
    // (40, 280).
    const glm::vec3 mid = {(from.x + barPoint.x) / 2.0f - 60.0f, (from.y + barPoint.y) / 2.0f + 80.0f, from.z};
    // The path lasts 2 s, the same as the two scale steps together. Arrived is called by the
    // second scale step, not by the path, so the two durations must stay equal.
    eng::tween::Path(t, {mid, barPoint}, 2.0f * kStepSeconds, eng::PathType::CatmullRom, 8).SetEase(eng::Ease::Linear);
    setVector = glm::vec3(1.0f);
    eng::tween::Scale(t, setVector, kStepSeconds).SetEase(eng::Ease::InOutSine).OnComplete([this] { Grown(); });
    if (BubleManager) BubleManager->Play(BubleManager->mainscenegetstar);
}

void starmove::Grown() {
    setVector = glm::vec3(0.28f);
    eng::tween::Scale(transform(), setVector, kStepSeconds).SetEase(eng::Ease::InOutSine).OnComplete([this] { Arrived(); });
}

void starmove::Arrived() {
    if (BubleManager) {
        BubleManager->setStarImage(StarNumber(), true);
        BubleManager->Play(BubleManager->moveToPoint);
    }
    eng::Destroy(parent ? parent.get() : gameObject());
}

void winStarEffect::OnUpdate() {
    if (!CommonDataBubble::UI_win_isvisble) return;
    winStarNum = CommonDataBubble::current_game_star;
    StartRoutine(ShowStars());
    // Clearing the global flag makes one showing start one routine instead of a new one each
    // frame.
    CommonDataBubble::UI_win_isvisble = false;
}

void winStarEffect::HideAll() {
    for (auto* s : {&winStarLeft, &winStarMiddle, &winStarRight})
        if (*s) (*s)->SetActive(false);
}

void winStarEffect::ShowOne(const eng::Ptr<eng::GameObject>& star, const Clip& clip) {
    if (star) {
        star->SetActive(true);
        eng::Transform* t = star->transform();
        t->SetLocalScale(glm::vec3(2.0f));
        eng::tween::Scale(t, 1.0f, 0.3f).SetEase(eng::Ease::OutBack);
    }
    PlayBubbleSound(clip);
}

// All stars are hidden before the range check, so a result of 0 leaves the panel without stars.
// With three stars and the default delay they appear at 0, 0.4 and 0.8 s.
eng::Routine winStarEffect::ShowStars() {
    HideAll();
    if (winStarNum < 1 || winStarNum > 3) {
        eng::Log::Info("winstar Num is error");
        co_return;
    }
    ShowOne(winStarLeft, one1);
    if (winStarNum < 2) co_return;
    co_await eng::WaitForSeconds(dealy);
    ShowOne(winStarMiddle, one2);
    if (winStarNum < 3) co_return;
    co_await eng::WaitForSeconds(dealy);
    ShowOne(winStarRight, one3);
}

}  // namespace bubble
