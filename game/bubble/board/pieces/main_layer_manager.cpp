/*
 * Turns button calls and the back key into panel changes and calls on the board. Opening a pause
 * or purchase panel sets the shared game_is_pause flag; closing it goes through AskResume, which
 * starts a countdown that OnUpdate must finish before the flag is cleared. Extra balls and time
 * reach the same board methods whether paid with coins (BuyExtra) or with a watched ad
 * (ShowRewarded, then Grant). The board, audio, ads and saved data are fetched when needed and can
 * be null, so each use is guarded.
 */
#include "game/bubble/board/pieces/main_layer_manager.h"

#include "engine/input/input.h"
#include "engine/scenes/scenes.h"
#include "engine/services/ads_provider.h"
#include "engine/services/url_opener.h"
#include "engine/time/time.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/model/saved_progress.h"
#include "game/services/ads/mobile_ads_manager.h"

namespace bubble {

PG_METHODS(MainLayerManager) {
    PG_METHOD(MainLayerManager, gamepause);
    PG_METHOD(MainLayerManager, gameexit);
    PG_METHOD(MainLayerManager, gameset);
    PG_METHOD(MainLayerManager, gameback);
    PG_METHOD(MainLayerManager, gameExitBack);
    PG_METHOD(MainLayerManager, gameFaildBack);
    PG_METHOD(MainLayerManager, gamepausecontinue);
    PG_METHOD(MainLayerManager, gameexitcontinue);
    PG_METHOD(MainLayerManager, gamesetcontinue);
    PG_METHOD(MainLayerManager, gamePausereset);
    PG_METHOD(MainLayerManager, gamePauseAgain);
    PG_METHOD(MainLayerManager, gameLoseAgain);
    PG_METHOD(MainLayerManager, gameLoseReward);
    PG_METHOD(MainLayerManager, NoLifeOk);
    PG_METHOD(MainLayerManager, gamenext);
    PG_METHOD(MainLayerManager, ToggleMusic);
    PG_METHOD(MainLayerManager, ToggleSound);
    PG_METHOD(MainLayerManager, ExchangeBull);
    PG_METHOD(MainLayerManager, ExchangeShootBull_11);
    PG_METHOD(MainLayerManager, ExchangeShootBull_12);
    PG_METHOD(MainLayerManager, Plan_buy_Clean);
    PG_METHOD(MainLayerManager, Plan_buy_clour);
    PG_METHOD(MainLayerManager, ClosePlanBuyClean);
    PG_METHOD(MainLayerManager, ClosePlanBuyClour);
    PG_METHOD(MainLayerManager, Close_panel);
    PG_METHOD(MainLayerManager, Plan_buy_bubbles);
    PG_METHOD(MainLayerManager, ClosePlanBuyBubbles);
    PG_METHOD(MainLayerManager, BuyBubbleReward);
    PG_METHOD(MainLayerManager, Plan_buy_times);
    PG_METHOD(MainLayerManager, ClosePlanBuyTimes);
    PG_METHOD(MainLayerManager, BuyTimeReward);
    PG_METHOD(MainLayerManager, cancelPlanBuy);
    PG_METHOD(MainLayerManager, LoadNextLevel);
    PG_METHOD(MainLayerManager, ExitLikePet);
}

namespace {
GameDataManager* Data() { return Singleton<GameDataManager>::Instance(); }
AudioBubble* Audio() { return Singleton<AudioBubble>::Instance(); }
// Counts as 0 when there is no data manager, as while the app quits, so a positive price is never
// covered then.
int Coins() { return Data() ? Data()->getCoinCountNumber() : 0; }
}  // namespace

void MainLayerManager::SetShown(eng::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Keeps the board once found and searches again whenever the pointer is empty. Answers null when
// there is no "Controller" object or it has no BubbleManager, so callers must test the result.
BubbleManager* MainLayerManager::Board() {
    if (!bullemanage)
        if (eng::GameObject* c = eng::GameObject::Find("Controller")) bullemanage = c->GetComponent<BubbleManager>();
    return bullemanage.get();
}

void MainLayerManager::Click() {
    if (AudioBubble* a = Audio(); a && btn_click) a->PlaySound(btn_click);
}

void MainLayerManager::OnStart() {
    updataMusic();
    updataSound();
    // The swap and booster buttons stay hidden for the first 2 s, until WaitForTime decides on
    // them.
    SetShown(Exchange.get(), false);
    SetShown(DaoJU.get(), false);
    StartRoutine(WaitForTime(2.0f));
}

eng::Routine MainLayerManager::WaitForTime(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    // The level is read after the wait, not before it. Level 3 shows the swap button alone, level
    // 5 shows the boosters too.
    SetShown(Exchange.get(), CommonDataBubble::level_number > 0);
    SetShown(DaoJU.get(), CommonDataBubble::level_number > 4);
}

void MainLayerManager::OnUpdate() {
    // While the flag is set MayPause refuses, which keeps gamepause and the back key from opening
    // a panel that the running countdown would then unpause. AskResume zeroes time_add, so a
    // second close starts the full 0.3 s again.
    if (bgein_time) {
        time_add += eng::Time::deltaTime();
        if (time_add >= kResumeDelay) {
            bgein_time = false;
            time_add = 0.0f;
            CommonDataBubble::game_is_pause = false;
        }
    }
    // The back key goes straight to the quit panel, without the pause panel in between, and leaves
    // the music playing.
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape) && MayPause()) {
        Pause();
        SetShown(planbg.get(), true);
        ShowQuit();
    }
}

bool MainLayerManager::MayPause() const {
    // Board() may fill its cached pointer and so is not const; the cast lets this const check use
    // it. With no board, the level counts as neither decided nor in a tutorial.
    BubbleManager* b = const_cast<MainLayerManager*>(this)->Board();
    // A decided level is not paused: its win steps or lose panel own the screen.
    const bool decided = b && b->iswinorlose;
    const bool tutorial = b && (b->isGuide || b->isFingerTouch);
    return !CommonDataBubble::game_is_pause && !CommonDataBubble::game_is_end && !tutorial && !decided;
}

void MainLayerManager::Pause() { CommonDataBubble::game_is_pause = true; }

void MainLayerManager::ShowQuit() {
    SetShown(planquit.get(), true);
    // Exactly one of the two prompts is shown: quit_prompt once costCoin is set, quit_prompt2
    // before that or when there is no board.
    const bool fired = Board() && Board()->costCoin;
    SetShown(quit_prompt.get(), fired);
    SetShown(quit_prompt2.get(), !fired);
}

void MainLayerManager::gamepause() {
    if (!MayPause()) return;
    Click();
    Pause();
    SetShown(planpause.get(), true);
    SetShown(planbg.get(), true);
    if (AudioBubble* a = Audio()) a->PauseMusic();
}

// Swaps one panel for another, as gameset does: the backdrop and the pause flag stay as gamepause
// left them, so play does not resume in between.
void MainLayerManager::gameexit() {
    Click();
    SetShown(planpause.get(), false);
    ShowQuit();
}

void MainLayerManager::gameset() {
    Click();
    SetShown(planpause.get(), false);
    SetShown(planset.get(), true);
}

void MainLayerManager::gameback() {
    Click();
    if (AudioBubble* a = Audio()) a->stopMusic();
    // With an ads manager the exit scene's name is handed to the interstitial call and no scene is
    // loaded here. gameExitBack is the way out without an ad.
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowInterstitialAds(BubbleManager::kExitScene);
    else eng::SceneManager::LoadScene(BubbleManager::kExitScene);
}

void MainLayerManager::gameExitBack() {
    Click();
    if (AudioBubble* a = Audio()) a->stopMusic();
    eng::SceneManager::LoadScene(BubbleManager::kExitScene);
}

void MainLayerManager::gameFaildBack() { gameExitBack(); }

void MainLayerManager::gamepausecontinue() { ResumeFrom(nullptr); }
void MainLayerManager::gameexitcontinue() { ResumeFrom(planquit.get()); }
void MainLayerManager::gamesetcontinue() { ResumeFrom(planset.get()); }

// The pause panel is closed on every path, which is why gamepausecontinue passes null; the quit
// and settings buttons name their own panel as the extra one.
void MainLayerManager::ResumeFrom(eng::GameObject* panel) {
    Click();
    SetShown(planpause.get(), false);
    SetShown(planbg.get(), false);
    if (panel) SetShown(panel, false);
    AskResume();
    if (AudioBubble* a = Audio()) a->UnpauseMusic();
}

// Shared by the restart, retry and next buttons, which differ only in the panel to close.
void MainLayerManager::Rebuild(eng::Ptr<eng::GameObject>& panel) {
    Click();
    SetShown(panel.get(), false);
    SetShown(planbg.get(), false);
    if (AudioBubble* a = Audio()) a->UnpauseMusic();
    // getHeartNumber() always answers 1, so the no-life branch is taken only when there is no data
    // manager. That branch asks for no resume; its panel's NoLifeOk leaves the scene.
    if (Data() && Data()->getHeartNumber() > 0) {
        if (BubbleManager* b = Board()) b->LoadNextLevel();
        AskResume();
    } else {
        SetShown(plan_nolife.get(), true);
        SetShown(planbg.get(), true);
    }
}

void MainLayerManager::gamePausereset() { Rebuild(planpause); }
void MainLayerManager::gamePauseAgain() { Rebuild(planpause); }
void MainLayerManager::gameLoseAgain() { Rebuild(planlose); }
void MainLayerManager::gamenext() { Rebuild(planwin); }

void MainLayerManager::NoLifeOk() {
    Click();
    eng::SceneManager::LoadScene(kNoLifeScene);
}

void MainLayerManager::ToggleMusic() {
    Click();
    if (CommonDataBubble::game_music == 1) {
        CommonDataBubble::game_music = 0;
        if (AudioBubble* a = Audio()) a->stopMusic();
    } else {
        CommonDataBubble::game_music = 1;
        // Switching off stops the music rather than pausing it, so switching on has to start the
        // board's clip again. Without a board the setting and its caption still change.
        if (AudioBubble* a = Audio(); a && Board()) a->PlayMusic(Board()->gamebgclip1, 1.0f);
    }
    updataMusic();
}

void MainLayerManager::ToggleSound() {
    // The setting flips before the click, so PlaySound is called with the new value in place. Any
    // value other than 1 counts as off and flips to 1.
    CommonDataBubble::game_sound = CommonDataBubble::game_sound == 1 ? 0 : 1;
    Click();
    updataSound();
}

void MainLayerManager::updataMusic() {
    if (musicLabel) musicLabel->text = CommonDataBubble::game_music == 1 ? "Music: on" : "Music: off";
}

void MainLayerManager::updataSound() {
    if (soundLabel) soundLabel->text = CommonDataBubble::game_sound == 1 ? "Sound: on" : "Sound: off";
}

void MainLayerManager::ExchangeBull() {
    BubbleManager* b = Board();
    if (!b || CommonDataBubble::game_is_pause || b->_fired) return;
    Click();
    // Pausing and asking to resume at once gives a 0.3 s hold around the swap. A second tap in
    // that time is refused by the pause test above.
    Pause();
    AskResume();
    b->ExchangeBull();
}

// Kind 11 is the clean ball and 12 the colour ball; the same number goes on to the board.
void MainLayerManager::ExchangeShootBull(int kind) {
    BubbleManager* b = Board();
    if (!b || b->isGuide || b->_fired || CommonDataBubble::game_is_pause || !Data()) return;
    Click();
    Pause();
    const int stock = kind == 11 ? Data()->getNumCleanBull() : Data()->getNumClourBull();
    // With stock in hand the pause is only the short hold. Without it no resume is asked for here,
    // so the board stays paused until ClosePlan shuts the purchase panel.
    if (stock >= 1) {
        AskResume();
        b->ExchangeShootBull(kind);
        return;
    }
    eng::GameObject* panel = kind == 11 ? plan_clean.get() : plan_clour.get();
    SetShown(panel, true);
    SetShown(planbg.get(), true);
    if (panel) {
        // One of the two buttons shows, by the coins held as the panel opens. They are found by
        // child name, so renaming them in the scene leaves them as they were; BuyBooster checks
        // the coins again.
        const bool afford = Coins() >= G::price_props;
        if (eng::Transform* t = panel->transform()->Find("Buttonbuy")) t->gameObject()->SetActive(afford);
        if (eng::Transform* t = panel->transform()->Find("NagtiveButton")) t->gameObject()->SetActive(!afford);
    }
}

void MainLayerManager::ExchangeShootBull_11() { ExchangeShootBull(11); }
void MainLayerManager::ExchangeShootBull_12() { ExchangeShootBull(12); }

void MainLayerManager::Plan_buy_Clean() { BuyBooster(&BubbleManager::ChangeCleanBallNum, plan_clean.get()); }
void MainLayerManager::Plan_buy_clour() { BuyBooster(&BubbleManager::ChangeClourBallNum, plan_clour.get()); }

// The member pointer picks which stock grows. Coins are not charged here: the price goes to the
// board method as a negative amount along with the one ball. The panel closes whether or not the
// purchase went through.
void MainLayerManager::BuyBooster(void (BubbleManager::*add)(int, int), eng::GameObject* panel) {
    if (Coins() >= G::price_props)
        if (BubbleManager* b = Board()) (b->*add)(1, -G::price_props);
    Click();
    ClosePlan(panel);
}

void MainLayerManager::ClosePlanBuyClean() {
    Click();
    ClosePlan(plan_clean.get());
}

void MainLayerManager::ClosePlanBuyClour() {
    Click();
    ClosePlan(plan_clour.get());
}

void MainLayerManager::ClosePlan(eng::GameObject* panel) {
    SetShown(panel, false);
    SetShown(planbg.get(), false);
    AskResume();
}

// Unlike ClosePlan, this leaves the backdrop and the pause as they are.
void MainLayerManager::Close_panel(eng::GameObject* panel) {
    Click();
    SetShown(panel, false);
}

void MainLayerManager::Plan_buy_bubbles() { BuyExtra(&BubbleManager::resetbuyBallData, plan_bubble.get()); }
void MainLayerManager::Plan_buy_times() { BuyExtra(&BubbleManager::resetbuyTimeData, plan_time.get()); }

void MainLayerManager::BuyExtra(void (BubbleManager::*grant)(), eng::GameObject* panel) {
    Click();
    BubbleManager* b = Board();
    // Holding exactly the price is enough and leaves 0 coins; one coin less takes the notice
    // branch.
    if (Coins() < G::price_bubbles) {
        SetShown(plan_no_coin.get(), true);
        // ClosePlan below lets play resume after 0.3 s, while the notice stays for 2 s. Marking
        // the level decided covers that gap until CancerPlayBuy runs.
        if (b) b->iswinorlose = true;
        StartRoutine(hide_panel_no_coin());
    } else {
        if (Data()) Data()->AddCoinNumber(-G::price_bubbles);
        if (b) (b->*grant)();
    }
    ClosePlan(panel);
}

eng::Routine MainLayerManager::hide_panel_no_coin() {
    co_await eng::WaitForSeconds(2.0f);
    SetShown(plan_no_coin.get(), false);
    if (BubbleManager* b = Board()) b->CancerPlayBuy();
}

// These two play no click because Grant also closes the offers through them, after ShowRewarded
// has already clicked.
void MainLayerManager::ClosePlanBuyBubbles() { ClosePlan(plan_bubble.get()); }
void MainLayerManager::ClosePlanBuyTimes() { ClosePlan(plan_time.get()); }

void MainLayerManager::cancelPlanBuy() {
    // Only the offer matching the game type is hidden: time for a timed game, balls for any other.
    // No resume is asked for here.
    SetShown(CommonDataBubble::current_game_type == BubbleGameType::Timed ? plan_time.get() : plan_bubble.get(), false);
    if (BubbleManager* b = Board()) {
        // Declining ends the level: no later check may win or lose it again.
        b->iswinorlose = true;
        b->CancerPlayBuy();
    }
}

void MainLayerManager::gameLoseReward() { ShowRewarded(Offer::Retry); }
void MainLayerManager::BuyBubbleReward() { ShowRewarded(Offer::Balls); }
void MainLayerManager::BuyTimeReward() { ShowRewarded(Offer::Time); }

// Tries the rewarded video first and the other rewarded ad only when no video is ready. If neither
// is ready, the offer stays open and nothing is granted.
void MainLayerManager::ShowRewarded(Offer offer) {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    Click();
    if (ads->IsRewardedVideoReady()) {
        if (eng::VideoAdsService* video = eng::AdsServices::Video())
            video->Show(eng::kRewardedVideoPlacement, eng::WhileAlive(*this, [this, offer](eng::ShowResult r) {
                            // Any other result grants nothing and leaves the offer panel open, so
                            // the player can still choose.
                            if (r == eng::ShowResult::Finished) Grant(offer);
                        }));
    } else if (ads->IsRewardedAdReady()) {
        // Each offer has its own handler, since the handlers take no argument that would tell
        // which offer the ad was for. It is added before the ad is shown so that the closing
        // cannot be missed.
        if (offer == Offer::Retry) ads->RewardAdClosed.Add(this, &MainLayerManager::LoseRewardAdCall);
        else if (offer == Offer::Balls) ads->RewardAdClosed.Add(this, &MainLayerManager::BuyBubbleRewardAdCall);
        else ads->RewardAdClosed.Add(this, &MainLayerManager::BuyTimeRewardAdCall);
        ads->ShowRewardedAd();
    }
}

void MainLayerManager::LoseRewardAdCall() { RewardClosed(Offer::Retry); }
void MainLayerManager::BuyBubbleRewardAdCall() { RewardClosed(Offer::Balls); }
void MainLayerManager::BuyTimeRewardAdCall() { RewardClosed(Offer::Time); }

void MainLayerManager::RewardClosed(Offer offer) {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    // The handler comes off before the reward is tested, so an ad closed without a reward is
    // cleared too. If it stayed, an abandoned Balls ad followed by a finished Retry ad would grant
    // both.
    if (offer == Offer::Retry) ads->RewardAdClosed.Remove(this, &MainLayerManager::LoseRewardAdCall);
    else if (offer == Offer::Balls) ads->RewardAdClosed.Remove(this, &MainLayerManager::BuyBubbleRewardAdCall);
    else ads->RewardAdClosed.Remove(this, &MainLayerManager::BuyTimeRewardAdCall);
    if (ads->IsRewardFinished) Grant(offer);
}

// Both ad paths end here, and no coins are charged. Without a board nothing is granted and the
// panels stay as they are.
void MainLayerManager::Grant(Offer offer) {
    BubbleManager* b = Board();
    if (!b) return;
    switch (offer) {
        case Offer::Retry:
            SetShown(planlose.get(), false);
            SetShown(planbg.get(), false);
            if (AudioBubble* a = Audio()) a->UnpauseMusic();
            b->LoadNextLevel();
            AskResume();
            // Set after LoadNextLevel, so the flag ends up true whatever the load does to it.
            b->AdsReward = true;
            break;
        case Offer::Balls:
            b->resetbuyBallData();
            // Closing the offer also hides the backdrop and starts the resume countdown, so the
            // Balls and Time cases need no AskResume of their own.
            ClosePlanBuyBubbles();
            break;
        case Offer::Time:
            b->resetbuyTimeData();
            ClosePlanBuyTimes();
            break;
    }
}

void MainLayerManager::LoadNextLevel() {
    // The number goes up first, so the board's load already sees the new level: from 4 it runs
    // with 5.
    ++CommonDataBubble::level_number;
    if (BubbleManager* b = Board()) b->LoadNextLevel();
}

void MainLayerManager::ExitLikePet() {
    // With no link set the button does nothing.
    if (!likePetUrl.empty()) eng::UrlOpener::OpenURL(likePetUrl);
}

}  // namespace bubble
