/*
 * Shows the tutorial panels that belong to certain levels and holds the board through the
 * manager's isGuide flag while they are up. initPanelData picks the first panel for the level;
 * each call of Test then moves on to a second panel, to the colour-ball gift on level 5, or to the
 * end. Every way out has to clear isGuide, or the board stays held. The finger hint of level 1 and
 * the goal panel's closing animation work on the same manager's flags.
 */
#include "game/bubble/displays/panel_guide.h"

#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/saved_progress.h"

namespace bubble {

PG_METHODS(PanelGuide) {
    PG_METHOD(PanelGuide, Test);
    PG_METHOD(PanelGuide, ClickTheYes);
    PG_METHOD(PanelGuide, playSound);
    PG_METHOD(PanelGuide, complete);
}
PG_METHODS(endanim) {
    PG_METHOD(endanim, closeAnimation);
    PG_METHOD(endanim, playDialogShow);
}
PG_METHODS(PanelCloseCall) { PG_METHOD(PanelCloseCall, ClosePlayPanel); }

// Maps a level to its opening panel and to which of the two images goes with it: level 24 gives
// panel 11 with ImageThree, level 3 gives panel 8 with ImageTwo. A level without a row has no
// tutorial. The panel numbers do not follow the level order, so a new row needs its own template
// number.
std::optional<GuideStep> FirstGuidePanel(int level) {
    struct Row {
        int level, panel;
        bool three;
    };
    static constexpr Row kTable[] = {
        {1, 1, false},    {2, 2, false},    {3, 8, false},    {4, 4, false},    {5, 6, false},   {8, 7, false},
        {9, 9, false},    {10, 13, false},  {18, 12, false},  {20, 32, false},  {24, 11, true},  {29, 14, false},
        {38, 15, false},  {48, 17, false},  {50, 18, false},  {79, 16, false},  {84, 19, true},  {90, 20, true},
        {201, 21, true},  {214, 22, true},  {241, 23, false}, {263, 24, false}, {281, 25, false}, {301, 26, false},
        {315, 28, false}, {324, 29, false}, {352, 30, false}, {401, 31, false}, {501, 33, false}, {531, 34, true}};
    for (const Row& r : kTable)
        if (r.level == level) return GuideStep{r.panel, r.three};
    return std::nullopt;
}

// Levels with a follow-up panel. Each of them also needs a row in FirstGuidePanel, since
// initPanelData ends the tutorial on a level without one.
std::optional<int> SecondGuidePanel(int level) {
    switch (level) {
        case 3: return 3;
        case 9: return 10;
        case 301: return 27;
        case 5: return 5;
        default: return std::nullopt;
    }
}

// Panel 8 gives "guide_Panel_8_edit", while 34 has a spelling of its own. These are keys in the
// saved preferences, so a changed format would make panels already seen look new.
std::string GuideKey(int panel) {
    return panel == 34 ? "guide_Panel_34edit" : "guide_Panel_" + std::to_string(panel) + "_edit";
}

std::string GuidePanelPath(int panel) { return "PanelGuide/Panel_" + std::to_string(panel); }

void PanelGuide::OnStart() {
    if (!manager)
        if (eng::GameObject* c = eng::GameObject::Find("Controller")) manager = c->GetComponent<BubbleManager>();
    if (panleGive && !colorBall)
        if (eng::Transform* t = panleGive->transform()->Find("GuideImage")) colorBall = t->gameObject();
    // If LevelBuilt has already run initPanelData, running it again would restart the tutorial, so
    // prepared_ blocks it.
    if (!prepared_) initPanelData();
}

void PanelGuide::DropPanel() {
    // At most one panel exists at a time; ShowPanel also comes through here before it builds the
    // next.
    if (TempType) eng::Destroy(TempType.get());
    TempType.reset();
}

void PanelGuide::ShowPanel(int panel) {
    DropPanel();
    const std::string path = GuidePanelPath(panel);
    if (!eng::Templates::Has(path)) return;  // a missing picture leaves only the backdrop
    eng::GameObject* p = eng::Instantiate(path, Root()->transform());
    if (!p) return;
    p->transform()->SetLocalScale(glm::vec3(1.0f));
    p->transform()->SetLocalPosition(glm::vec3(0.0f));
    TempType = p;
}

void PanelGuide::EndTutorial() {
    DropPanel();
    // Lets the board go. Also reached from initPanelData on a level without a tutorial, which
    // clears a hold left by an earlier level.
    if (manager) manager->isGuide = false;
    Root()->SetActive(false);
    if (planeGuideBackStart) planeGuideBackStart->SetActive(false);
}

void PanelGuide::PlayIn() {
    // The root's entrance: a short grow.
    eng::Transform* t = Root()->transform();
    t->SetLocalScale(glm::vec3(0.85f));
    eng::tween::Scale(t, 1.0f, 0.25f).SetEase(eng::Ease::OutBack).SetUpdate(true);
}

void PanelGuide::initPanelData() {
    prepared_ = true;
    // The step flags start afresh for every level built, so replaying a level in the same visit
    // begins at its first panel.
    isFirst = isFirstThird = forth = true;
    if (ImageTwo) ImageTwo->SetActive(true);
    if (ImageThree) ImageThree->SetActive(false);
    if (planeGuideBack) planeGuideBack->SetActive(false);
    if (panleGive) panleGive->SetActive(false);
    if (planeGuideBackStart) planeGuideBackStart->SetActive(true);
    const std::optional<GuideStep> step = FirstGuidePanel(CommonDataBubble::level_number);
    if (!step) {
        EndTutorial();
        return;
    }
    // The mark is written but not consulted here: the first panel shows on every build of its
    // level. Test is where a mark makes a panel be skipped.
    eng::Prefs::SetInt(GuideKey(step->panel), 1);
    Root()->SetActive(true);
    if (manager) manager->isGuide = true;  // a level built later in the visit holds the board too
    ShowPanel(step->panel);
    if (ImageTwo) ImageTwo->SetActive(!step->imageThree);
    if (ImageThree) ImageThree->SetActive(step->imageThree);
    PlayIn();
}

// Moves the tutorial one step on. On level 3 the first call replaces panel 8 with panel 3 and the
// next call ends it. On level 5 the first call shows panel 5 and the next starts the colour-ball
// gift. If the second panel's mark is already saved, the first call ends the tutorial at once, so
// level 5 then gives no ball.
void PanelGuide::Test() {
    DropPanel();
    const int level = CommonDataBubble::level_number;
    const std::optional<int> second = SecondGuidePanel(level);
    // Levels 3 and 9 share isFirstThird; 5 and 301 have flags of their own. On other levels second
    // is empty and the flag is not read.
    bool* flag = level == 5 ? &isFirst : level == 301 ? &forth : &isFirstThird;
    // Has to come before the closing else: by now isFirst is spent, and level 5 would otherwise
    // end without its gift.
    if (second && level == 5 && !isFirst) {
        GiveColourBall();
    } else if (second && *flag) {
        *flag = false;
        const std::string key = GuideKey(*second);
        if (eng::Prefs::GetInt(key, 0) == 1) {
            EndTutorial();
        } else {
            eng::Prefs::SetInt(key, 1);
            ShowPanel(*second);
            Root()->SetActive(true);
            PlayIn();
        }
    } else {
        EndTutorial();
    }
    // Runs after EndTutorial has released the board. Level 1 then waits for the finger: touch
    // stays off until guideAncion sees the pointer over a "touchzone" collider.
    if (level == 1 && manager) {
        if (manager->panelFinger) manager->panelFinger->SetActive(true);
        manager->isFingerTouch = true;
        manager->isCanTouch = false;
    }
}

void PanelGuide::GiveColourBall() {
    if (planeGuideBackStart) planeGuideBackStart->SetActive(false);
    if (panleGive) panleGive->SetActive(true);
    // With nothing to fly or nowhere to fly to, the gift is settled at once, so the tutorial still
    // ends and isGuide is cleared.
    if (!colorBall || !manager) {
        complete();
        return;
    }
    colorBall->SetActive(true);
    // Aims 10 units above the shooter; the ball keeps its own z during the flight.
    const glm::vec3 to = manager->GetShooterPosition() + glm::vec3(0.0f, 10.0f, 0.0f);
    eng::Transform* t = colorBall->transform();
    eng::tween::Kill(t);
    eng::tween::Move(t, {to.x, to.y, t->position().z}, kGiveFlight)
        .SetEase(eng::Ease::Linear)
        .SetDelay(kGiveWait)
        .OnComplete([this] { complete(); });
}

void PanelGuide::ClickTheYes() {
    if (aniClick) eng::tween::PunchScale(aniClick->transform(), glm::vec3(0.15f), 0.25f).SetUpdate(true);
}

void PanelGuide::playSound() { PlayBubbleSound(dialog_show); }

// Settles the gift and ends the level 5 tutorial. It does this itself and not through EndTutorial,
// since Test has already dropped the panel and GiveColourBall has hidden the start backdrop.
void PanelGuide::complete() {
    GameDataManager* data = Singleton<GameDataManager>::Instance();
    const int stock = data ? data->getNumClourBull() : 0;
    if (manager) {
        // Tops up a low stock only: 9 balls get 3 more, 10 get none. Without saved data the stock
        // counts as 0 and 3 are given.
        manager->ChangeClourBallNum(stock < 10 ? 3 : 0, 0);
    }
    if (panleGive) panleGive->SetActive(false);
    if (colorBall) colorBall->SetActive(false);
    // Asked for after the top-up, so the gift is already granted when the exchange starts.
    if (manager) manager->ExchangeColorBull(12);
    Root()->SetActive(false);
    if (manager) manager->isGuide = false;
}

void guideAncion::OnStart() {
    if (!manager)
        if (eng::GameObject* c = eng::GameObject::Find("Controller")) manager = c->GetComponent<BubbleManager>();
    if (!fingerTouch)
        if (eng::Transform* t = transform()->Find("Sprite")) fingerTouch = t->gameObject();
}

// Allows touch once the pointer is over the touch zone and keeps the finger pulsing. The pointer's
// position is enough, no press is checked, and touch is not taken away again here when the pointer
// leaves.
void guideAncion::OnUpdate() {
    if (manager)
        if (eng::Camera* cam = eng::Camera::main()) {
            const glm::vec3 pointer = eng::Input::mousePosition();
            const glm::vec2 at = glm::vec2(cam->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f}));
            for (eng::Collider2D* c : eng::Physics2D::OverlapPointAll(at, eng::Physics2D::AllLayers))
                if (c && c->CompareTag("touchzone")) manager->isCanTouch = true;
        }
    dl += eng::Time::deltaTime();
    if (dl <= kPulse) return;
    dl = 0.0f;
    // Each tween lasts as long as the wait between two of them, so one ends about when the next
    // begins, and isSmall alternates the target between end1 and start1.
    if (fingerTouch) eng::tween::Scale(fingerTouch->transform(), isSmall ? end1 : start1, kPulse).SetEase(eng::Ease::InOutSine);
    isSmall = !isSmall;
}

void endanim::closeAnimation() {
    // The flag is cleared only by the call that really closes the panel. A late repeat must not
    // release a hold that a tutorial has taken in the meantime.
    if (!GameTargetPanel || !GameTargetPanel->activeSelf()) return;
    GameTargetPanel->SetActive(false);
    if (manager) manager->isGuide = false;
}

void endanim::playDialogShow() { PlayBubbleSound(dialog_show); }

}  // namespace bubble
