// MainLayerManager: the bubble shooter's menu layer. Pause, settings and quit
// panels, the back key, the win and lose panels' buttons, the lose offers
// (a free retry, 5 more balls or 20 more seconds, by a rewarded ad or
// coins), the swap and booster buttons with their purchase panels, and the
// music and sound switches. It pauses and resumes the board through
// CommonDataBubble::game_is_pause; play resumes 0.3 s after a panel closes.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "engine/ui/ui_label.h"

namespace bubble {

class BubbleManager;

class MainLayerManager : public eng::Component {
    PG_COMPONENT(MainLayerManager, eng::Component)

public:
    static constexpr float kResumeDelay = 0.3f;
    static constexpr const char* kNoLifeScene = "SmallGamesScene";

    eng::Ptr<eng::GameObject> planpause, planbg, planwin, planlose, planquit, quit_prompt, quit_prompt2, planset;
    eng::Ptr<eng::GameObject> plan_clean, plan_clour, plan_bubble, plan_time, plan_nolife, plan_no_coin;
    eng::Ptr<eng::GameObject> DaoJU, Exchange;
    eng::Ptr<eng::UILabel> musicLabel, soundLabel;  // the switches' captions
    std::shared_ptr<eng::AudioClip> btn_click;
    eng::Ptr<BubbleManager> bullemanage;
    // The store page of the menu's link; a per-build setting.
    std::string likePetUrl;

    bool bgein_time = false;
    float time_add = 0.0f;

    void OnStart() override;
    void OnUpdate() override;

    void gamepause();
    void gameexit();
    void gameset();
    void gameback();
    void gameExitBack();
    void gameFaildBack();
    void gamepausecontinue();
    void gameexitcontinue();
    void gamesetcontinue();
    void gamePausereset();
    void gamePauseAgain();
    void gameLoseAgain();
    void gameLoseReward();
    void NoLifeOk();
    void gamenext();
    void ToggleMusic();
    void ToggleSound();
    void updataMusic();
    void updataSound();
    void ExchangeBull();
    void ExchangeShootBull_11();
    void ExchangeShootBull_12();
    void Plan_buy_Clean();
    void Plan_buy_clour();
    void ClosePlanBuyClean();
    void ClosePlanBuyClour();
    void Close_panel(eng::GameObject* panel);
    void Plan_buy_bubbles();
    void ClosePlanBuyBubbles();
    void BuyBubbleReward();
    void Plan_buy_times();
    void ClosePlanBuyTimes();
    void BuyTimeReward();
    void cancelPlanBuy();
    void LoadNextLevel();
    void ExitLikePet();

private:
    enum class Offer { Retry, Balls, Time };
    BubbleManager* Board();
    void Click();
    void AskResume() { bgein_time = true; time_add = 0.0f; }
    bool MayPause() const;
    void Pause();
    void ShowQuit();
    // Closes the pause screens (and `panel`, when given) and plays on.
    void ResumeFrom(eng::GameObject* panel);
    void Rebuild(eng::Ptr<eng::GameObject>& panel);
    void ShowRewarded(Offer offer);
    void Grant(Offer offer);
    void LoseRewardAdCall();
    void BuyBubbleRewardAdCall();
    void BuyTimeRewardAdCall();
    void RewardClosed(Offer offer);
    void ExchangeShootBull(int kind);
    // A booster bought for coins, then its panel closed.
    void BuyBooster(void (BubbleManager::*add)(int, int), eng::GameObject* panel);
    // More balls or time bought for coins (or the no-coin notice), then the offer closed.
    void BuyExtra(void (BubbleManager::*grant)(), eng::GameObject* panel);
    // Hides a purchase panel with its backdrop and plays on.
    void ClosePlan(eng::GameObject* panel);
    eng::Routine WaitForTime(float seconds);
    eng::Routine hide_panel_no_coin();
    static void SetShown(eng::GameObject* o, bool shown);
};

}  // namespace bubble
