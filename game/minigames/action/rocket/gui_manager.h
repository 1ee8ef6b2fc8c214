// The rocket flight's interface: the HUD that answers the round's messages
// (height label, gas bar, the game-over panel and the payout into the pet's
// coins), screens that fade in and out, the pause, leave and restart
// buttons, the continue-by-ad offer, the tutorial screen and the money label.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/minigames/leave_game.h"

namespace Rocket {

class ShipController;

// A screen faded in and out, frame by frame (so also while paused).
class UIScreenDisplay : public eng::Component {
    PG_COMPONENT(UIScreenDisplay, eng::Component)
public:
    eng::Ptr<eng::CanvasGroup> cGroup;
    float targetAlpha = 0.0f;

    void Show();
    void Hide();
    void Activate();
    void Disable();
    bool shown() const { return targetAlpha >= 1.0f; }
    // Real seconds since the screen was last shown; 0 while hidden.
    float shownSeconds() const;
    // A screen opens under a finger that may still be tapping the rocket:
    // its buttons take presses only once it has been up a moment.
    static constexpr float kSettleSeconds = 0.5f;
    bool TakesPresses() const { return shown() && shownSeconds() >= kSettleSeconds; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    bool setUp_ = false;
    float shownSince_ = -1.0f;
    eng::CanvasGroup* Group();
};

// Shows or hides the screen on a scene object by name; nothing without one.
void ShowScreen(const std::string& objectName, bool shown);

class UIFillBarControl : public eng::Component {
    PG_COMPONENT(UIFillBarControl, eng::Component)
public:
    std::string label;
    float fillAmount = 1.0f;
    eng::Ptr<eng::Image> fillImage;
    eng::Ptr<eng::Text> fillText;

    void OnCreate() override;
    void OnUpdate() override;
};

class GUIManager : public eng::Component {
    PG_COMPONENT(GUIManager, eng::Component)
public:
    static constexpr const char* kExitScene = "Games";

    eng::Ptr<ShipController> ship;
    eng::Ptr<eng::Text> totalHeightHUDLabel;
    eng::Ptr<UIScreenDisplay> gameOverPanel;  // children "CurrentScore", "BestScore", "CurrentCoin", "Title"
    eng::Ptr<UIScreenDisplay> tapAnywherePanel, adsPanel, PausePanel;
    eng::Ptr<UIFillBarControl> gasBar;

    // Coins paid into the pet's count this round (once).
    int paidCoins() const { return paidCoins_; }

    void UpdateHUD();
    void HideTapAnywhere();
    void ShowPause();
    void ShowAds();
    void HideAds();
    void HideGameOver();
    void TotalScoreGameOver(std::string text);
    void BestScore(std::string text);
    void TotalScoreWin(std::string text);
    void ShowGameOver();
    void ShowWinGame();
    void SetGasPercent(float) {}
    void ShowTutorial() {}
    void ShowEconomy() {}
    void BestScoreWin(std::string) {}

    void OnDestroy() override;

private:
    void SetPanelText(const char* child, const std::string& text);
    int paidCoins_ = 0;
    bool paid_ = false;
};

class Pause : public eng::Component {
    PG_COMPONENT(Pause, eng::Component)
public:
    void Exit();
    void Cancel();
};

class ButtonLoadScene : public eng::Component {
    PG_COMPONENT(ButtonLoadScene, eng::Component)
public:
    // The screen the buttons stand on, if any: until it takes presses,
    // a press is ignored.
    eng::Ptr<UIScreenDisplay> screen;

    void LoadScene();
    void Restart();

private:
    MiniGameExit exit_;
};

// The continue offer: once the rewarded video or ad it shows is over, however
// it ended (finished, skipped, failed, closed early), the round continues. A
// refusal before the offer takes presses was meant for the rocket and is
// ignored.
class AdsShow : public eng::Component {
    PG_COMPONENT(AdsShow, eng::Component)
public:
    static constexpr float kRefuseAfterSeconds = UIScreenDisplay::kSettleSeconds;
    static constexpr const char* kNoVideoLog = "Platform not supported";

    std::string gameId;  // of the video ads service; the build's by default

    AdsShow();
    // Readies the video ads service, where the platform has one.
    void OnStart() override;
    void OnShowAds();
    void OnCancelAds();

private:
    void RewardAdCall();
    void Continue();
    bool waiting_ = false;
};

class TutorialShow : public eng::Component {
    PG_COMPONENT(TutorialShow, eng::Component)
public:
    std::string tutorialState;
    void OnStart() override;
    void DontShow();
};

class SetUI : public eng::Component {
    PG_COMPONENT(SetUI, eng::Component)
public:
    void SetTutorialState();
};

class MoneyUpdater : public eng::Component {
    PG_COMPONENT(MoneyUpdater, eng::Component)
public:
    eng::Ptr<eng::Text> theLabel;
    void OnCreate() override;
    void OnUpdate() override;
};

// The rate button: opens the build's store page.
class RateApp : public eng::Component {
    PG_COMPONENT(RateApp, eng::Component)
public:
    std::string storeLinkURL;
    void Rate();
    void GoToMyApp() { Rate(); }
};

}  // namespace Rocket
