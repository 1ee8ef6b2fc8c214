// The mini-game menu scene's controller. Each game button passes its scene
// name to SelectGames; a game is refused while the pet's saved sleep is 30
// or less, and the too-tired dialog sells 50 sleep (up to 100) for a
// rewarded ad or 100 coins, then starts the chosen game. The exit returns to
// the home through the ads service's show-an-ad-then-load operation.
//
// The sleep bought here is written to the saved need directly: the needs
// model lives in the home scene and reads it back there.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"

class UIGames : public eng::Component {
    PG_COMPONENT(UIGames, eng::Component)

public:
    static constexpr const char* kHomeScene = "GameScene";
    static constexpr float kTiredSleep = 30.0f;  // at or below: too tired to play
    static constexpr float kSleepBought = 50.0f;
    static constexpr int kSleepPrice = 100;  // coins

    eng::Ptr<eng::GameObject> ScrowllView;    // the list of game buttons
    eng::Ptr<eng::GameObject> LoadingPanel;   // shown while a mini-game loads
    eng::Ptr<eng::GameObject> LoadAniPanel;   // shown while the home loads
    std::string SmallGameIndex;               // the game asked for last
    eng::Ptr<eng::GameObject> NoEnergyPanel;  // the too-tired dialog
    eng::Ptr<eng::UILabel> Content;           // its text
    eng::Ptr<eng::GameObject> Video;          // its rewarded-ad button
    eng::Ptr<eng::GameObject> CostCoin;       // its pay-100-coins button

    // Bound to the menu's buttons.
    void SelectGames(std::string number);
    void CloseEnergy();
    void WatchTv();
    void BuyEnergy();
    void ExitGames();

    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowNoEnergy();
    void RewardAdCall();
    void AdsFishedCall();
    static void AddSleep();
};
